/*
 * Sets only the form's name and title; the shared ParamEditorForm is told which editor to be.
 */
#include "access/params/untConfig.h"

namespace admin::params {

TfrmConfig::TfrmConfig(QWidget* parent) : ParamEditorForm(Editor::Config, parent)
{
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QStringLiteral("Configurações do Sistema."));
}

}  // namespace admin::params
