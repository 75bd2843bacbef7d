// "Configurações do Sistema." (form frmConfig): the parameter editor in the
// newer style, opened by &Sistema > "&Configurações" for masters. It edits
// "TabDef" and "Lançar pagamento com Cheque próprio no Caixa", leaves
// CONTROLE1 from position 85 on as stored, and a save writes a history row.
#pragma once

#include "access/params/ParamEditorForm.h"

namespace admin::params {

class TfrmConfig : public ParamEditorForm {
    Q_OBJECT
public:
    explicit TfrmConfig(QWidget* parent = nullptr);
};

}  // namespace admin::params
