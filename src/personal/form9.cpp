// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form9.h"

#include "errorreporter.h"
#include "failure.h"
#include "menigmapro.h"
#include "messagebox.h"
#include "passwordfile.h"
#include "product.h"
#include "services.h"
#include "textcodec.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// The text of a box with its line breaks as CR LF, the way the old text
// boxes held them: the cipher turns once for each of the two characters, so
// lists enciphered by the old program decipher here. The raw text keeps
// no-break spaces, which the plain text would turn into spaces.
QString boxText(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, lineBreak);
    text.replace(QChar::LineSeparator, lineBreak);
    return text;
}

void setBoxText(QPlainTextEdit *box, QString text)
{
    text.replace(lineBreak, QStringLiteral("\n"));
    box->setPlainText(text);
}

// The first character of the text that Windows-1252 has no byte for (both
// halves of a surrogate pair), or nothing.
QString outsideCodePage(const QString &text)
{
    const QString back = textcodec::fromWindows1252(textcodec::toWindows1252(text));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (back.at(i) != text.at(i))
            return text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
    }
    return {};
}

QPlainTextEdit *textArea(const char *name, const QRect &place, QWidget *parent)
{
    auto *area = toolwindow::placed<QPlainTextEdit>(name, place, parent);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return area;
}

} // namespace

Form9::Form9(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    using namespace toolwindow;
    setUpWindow(this, "Form9", QStringLiteral("Guardar passwords encryptadas!"), 6495, 5295);

    Frame1 = placed<QGroupBox>("Frame1", twips::rect(120, 0, 6255, 5175), this);
    Frame2 = placed<QGroupBox>("Frame2", twips::rect(120, 120, 6015, 615), Frame1);
    Frame2->setTitle(QStringLiteral("Para sua segurança a sua lista de passwords estará protegida por uma password:"));
    // The frame's title has the frame's width less its border on each side;
    // the controls in the frame keep the window's font.
    setDesignFont(Frame2, QString(), 8, Frame2->title(), Frame2->width() - 12);
    Label1 = placed<QLabel>("Label1", twips::rect(120, 240, 3855, 255), Frame2);
    Label1->setText(QStringLiteral("Defina aqui a sua password de encryptação:"));
    setDesignFont(Label1, QStringLiteral("Tahoma"), 9.75, Label1->text(), Label1->width());
    Text1 = placed<QLineEdit>("Text1", twips::rect(4080, 240, 1815, 285), Frame2);
    maskWithStars(Text1);
    Text1->setFont(font());

    Frame3 = placed<QGroupBox>("Frame3", twips::rect(120, 840, 6015, 4215), Frame1);
    Frame3->setTitle(QStringLiteral("Passwords:"));
    Label2 = placed<QLabel>("Label2", twips::rect(120, 240, 5775, 255), Frame3);
    Label2->setText(QStringLiteral("Não se esqueça de referir o site, o username e a password!"));
    Text5 = textArea("Text5", twips::rect(120, 480, 5775, 1575), Frame3);
    setBoxText(Text5, QStringLiteral("Site:\r\nUsername:\r\nPassword:\r\n"));
    Text2 = textArea("Text2", twips::rect(120, 2160, 5775, 1455), Frame3);
    Text2->setReadOnly(true);
    Command5
        = toolwindow::whiteButton(QStringLiteral("Carregar"), "Command5", twips::rect(120, 3720, 1095, 375), Frame3);
    Command4
        = toolwindow::whiteButton(QStringLiteral("Encryptar"), "Command4", twips::rect(1320, 3720, 1215, 375), Frame3);
    Command3
        = toolwindow::whiteButton(QStringLiteral("Decryptar"), "Command3", twips::rect(2640, 3720, 1215, 375), Frame3);
    Command2
        = toolwindow::whiteButton(QStringLiteral("Guardar"), "Command2", twips::rect(3960, 3720, 975, 375), Frame3);
    Command1 = toolwindow::whiteButton(QStringLiteral("Ok"), "Command1", twips::rect(5040, 3720, 855, 375), Frame3);
    for (QPushButton *button : {Command5, Command4, Command3, Command2, Command1})
        button->setCursor(Qt::PointingHandCursor);

    toolwindow::keyboardButtons(this, Command1);

    connect(Command4, &QPushButton::clicked, this,
            [this] { tryStep([this] { setBoxText(Text2, mEnigmaPRO::Encrypt(boxText(Text5), Text1->text())); }); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        reportFailure(m_services.errors,
                      [this] { setBoxText(Text2, mEnigmaPRO::Decrypt(boxText(Text5), Text1->text())); });
    });
    connect(Command2, &QPushButton::clicked, this, &Form9::SavePasswordList);
    connect(Command5, &QPushButton::clicked, this, &Form9::LoadTextFile);
    connect(Command1, &QPushButton::clicked, this, [this] { WindowRegistry::closeWindow(this); });
}

QString Form9::passwordFile() const
{
    return passwordfile::path(m_services.dataFolder);
}

void Form9::LoadTextFile()
{
    tryStep([this] { setBoxText(Text5, textcodec::readTextFile(passwordFile())); });
}

void Form9::SavePasswordList()
{
    // The file holds one byte a character: a character it has no byte for
    // would be stored as "?", and the password in the list changed without
    // a word. Such a list is not saved.
    const QString text = boxText(Text2) + lineBreak;
    const QString refused = outsideCodePage(text);
    if (!refused.isEmpty()) {
        const QString codePoint = QString::number(refused.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
        m_services.messages.tell(product::title(),
                                 QStringLiteral("A lista de passwords não foi guardada: o carácter \"%1\" (U+%2) "
                                                "não pode ser guardado no ficheiro.")
                                     .arg(refused, codePoint),
                                 QMessageBox::Warning);
        return;
    }
    reportFailure(m_services.errors, [this, &text] {
        passwordfile::write(passwordFile(), text);
        toolwindow::markTextSaved(this);
        m_services.messages.tell(product::title(), QStringLiteral("A lista de passwords foi guardada!"));
    });
}
