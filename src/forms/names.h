// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>

#include <cstring>

// The names by which windows, menus and menu items reach each other across
// subsystems, through the window registry. Each is declared once here, and
// the registry takes only these, so a misspelt name does not build. The
// strings are the design's names: a window's objectName, a menu's and a menu
// item's objectName.
//
// A name of one kind (window, menu, item) is made only in its list below:
// its constructor is reachable from that list alone.
template<class List> class RegistryName
{
public:
    constexpr const char *latin1() const { return m_text; }
    constexpr QLatin1String text() const { return QLatin1String(m_text); }
    QString toString() const { return QString::fromLatin1(m_text); }

    friend bool operator==(RegistryName a, RegistryName b) { return std::strcmp(a.m_text, b.m_text) == 0; }
    friend bool operator==(const QString &a, RegistryName b) { return a == b.text(); }

private:
    friend List;
    constexpr explicit RegistryName(const char *text) : m_text(text) { }
    const char *m_text;
};

// clang-format off
// Every window the registry defines, by the design's name of its class.
#define OMBRANO_WINDOW_NAMES(X)                                                                                        \
    X(MDIForm1) X(Meneu) X(Form1) X(Form4) X(Form5) X(diaehora) X(soucercode) /* the frame's own */                    \
    X(frmBrowser) X(Form11) X(frmHistory) X(frmRestore) X(optionhomepage) X(Form6) /* browsing */                      \
    X(Form7) X(Form10) /* the security programs */                                                                     \
    X(frmupdate) /* the update check */                                                                                \
    X(Form8) /* the pop-up blocker */                                                                                  \
    X(Form9) X(ConfigForms) X(Frmcookies) /* personal tools */                                                         \
    X(Form2) X(Form3) X(Picture1) /* the player */

// Every item that runs a command: the frame's menu items, the pop-up menus'
// items, and "chk", which the play bar's own controls run.
#define OMBRANO_ITEM_NAMES(X)                                                                                          \
    X(newww) X(new_page) X(open2) X(setup) X(savep) X(saveas) X(print) X(source) X(props) X(exit) /* Ficheiro */       \
    X(cut) X(copy) X(colar) X(selectall) X(find) /* Editar */                                                          \
    X(seenotes) X(seetonalisbar) X(navenine) X(zoomin) X(zoomout) X(zoomreset) /* Ver */                               \
    X(addd) X(history) /* Favoritos */                                                                                 \
    X(player) X(notes) X(cookies) X(bloq) X(encrypt) X(optionbrow) /* Ferramentas */                                   \
    X(antivirus) X(hiijackthis) X(adaware) X(spybot) /* Programas de Segurança */                                      \
    X(fieldprench) X(configfields) /* Formulário */                                                                    \
    X(day) X(sit) X(helpofombrano) X(checkupdates) X(about) /* Ajuda */                                                \
    X(iehome) X(ombranohomepage) /* the home page image's menu */                                                      \
    X(chk)

// Every menu found by name: the frame's menus and the pop-up menus of Meneu.
#define OMBRANO_MENU_NAMES(X)                                                                                          \
    X(file) X(edit) X(seeWhat) X(favoritos) X(tools) X(links) X(formulario) X(help) /* the frame's */                  \
    X(menu) X(menu2) /* Meneu's */
// clang-format on

#define OMBRANO_DECLARE_NAME(name) static constexpr Name name {#name};
#define OMBRANO_LIST_NAME(name) Name {#name},

struct WindowNames {
    using Name = RegistryName<WindowNames>;
    OMBRANO_WINDOW_NAMES(OMBRANO_DECLARE_NAME)
    static constexpr Name all[] = {OMBRANO_WINDOW_NAMES(OMBRANO_LIST_NAME)};
};

struct ItemNames {
    using Name = RegistryName<ItemNames>;
    OMBRANO_ITEM_NAMES(OMBRANO_DECLARE_NAME)
    static constexpr Name all[] = {OMBRANO_ITEM_NAMES(OMBRANO_LIST_NAME)};
};

struct MenuNames {
    using Name = RegistryName<MenuNames>;
    OMBRANO_MENU_NAMES(OMBRANO_DECLARE_NAME)
    static constexpr Name all[] = {OMBRANO_MENU_NAMES(OMBRANO_LIST_NAME)};
};

#undef OMBRANO_DECLARE_NAME
#undef OMBRANO_LIST_NAME

using WindowName = WindowNames::Name;
using ItemName = ItemNames::Name;
using MenuName = MenuNames::Name;
