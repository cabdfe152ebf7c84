// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filedialogs.h"
#include "messagebox.h"
#include "program.h"
#include "shell.h"

// The desktop's own message boxes, file dialogs and default applications.
class QtMessageBox : public MessageBox
{
public:
    void ask(const Question &question, const QObject *context, Answer answer) override;
};

class DesktopShell : public Shell
{
public:
    bool open(const QString &fileOrAddress) override;
};

class QtFileDialogs : public FileDialogs
{
public:
    void saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath, const QObject *context,
                      Answer answer) override;
    void openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                      const QObject *context, Answer answer) override;
};

class QtProgram : public Program
{
public:
    void endNow() override;
};
