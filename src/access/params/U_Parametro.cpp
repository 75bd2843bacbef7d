/*
 * Runs the shared ParamEditorForm as Editor::Parametro, adding only this window's object name and
 * title.
 */
#include "access/params/U_Parametro.h"

namespace admin::params {

TF_Parametro::TF_Parametro(QWidget* parent) : ParamEditorForm(Editor::Parametro, parent)
{
    setObjectName(QStringLiteral("TF_Parametro"));
    setWindowTitle(QStringLiteral("Parametro de Configuração do Sistema."));
}

}  // namespace admin::params
