// "Parametro de Configuração do Sistema." (instance F_Parametro): the
// parameter record and the financing indexes, opened by Utilitários >
// "Parâmetros do Sistema" (right 123 or a master). A save leaves an entry in
// the audit log.
#pragma once

#include "access/params/ParamEditorForm.h"
#include "kit/ui/FormGlobal.h"

namespace admin::params {

class TF_Parametro;
inline kit::ui::FormGlobal<TF_Parametro> F_Parametro;

class TF_Parametro : public ParamEditorForm {
    Q_OBJECT
public:
    explicit TF_Parametro(QWidget* parent = nullptr);

private:
    kit::ui::FormGlobalBinding<TF_Parametro> global_{F_Parametro, this};
};

}  // namespace admin::params
