// Forms by name. The main menu opens the forms of every area by their name
// (the class name for older forms, "TF_Clientes"; the form name for newer
// ones, "frmPagar"), so the shell never includes a later area. Each area
// registers its forms once, from its registerForms() that the program calls
// at start:
//
//   shell::registerModal<TF_Usuario>("TF_Usuario");   // older: owner, modal, released
//   shell::registerNewer<TfrmHistorico>("frmHistorico"); // newer: one at a time
//
//   shell::openForm("TF_Usuario", F_Abertura.get());
//
// A name nobody registered shows "Função ainda não disponível nesta versão.".
#pragma once

#include "kit/ui/FormLaunch.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace shell {

enum class LaunchStyle { Modal, Newer };

using FormOpener = std::function<int(QWidget* owner)>;

void registerForm(const QString& name, LaunchStyle style, FormOpener open);
void unregisterForm(const QString& name);
bool isFormRegistered(const QString& name);
// The names registered, in alphabetical order.
QStringList registeredForms();
// Opens the form; returns its modal result, or QDialog::Rejected when the
// form is not available (after the information box).
int openForm(const QString& name, QWidget* owner = nullptr);

// Older style: created with the owner, shown modally, released.
template <class F>
void registerModal(const QString& name)
{
    registerForm(name, LaunchStyle::Modal, [](QWidget* owner) { return kit::ui::openModal<F>(owner); });
}

// Newer style: one already open comes to the front; otherwise a new one with
// no owner but the application, shown modally, releasing itself on close.
template <class F>
void registerNewer(const QString& name)
{
    registerForm(name, LaunchStyle::Newer, [](QWidget*) { return kit::ui::openNewer<F>(); });
}

}  // namespace shell
