#include "sales/consult/ConsultForms.h"

#include "sales/consult/U_Acompanhamento.h"
#include "sales/consult/U_Consped.h"
#include "sales/consult/U_Consvenda.h"
#include "sales/consult/U_Pesqprod1.h"
#include "sales/consult/U_SitFinc.h"

#include "shell/FormRegistry.h"

namespace sales::consult {

namespace {

template <class F>
void registerOpenedFrom(const QString& name, OpenedFrom from)
{
    shell::registerForm(name, shell::LaunchStyle::Modal,
                        [from](QWidget* owner) { return kit::ui::execAndRelease(std::make_unique<F>(owner, from)); });
}

}  // namespace

void registerConsultForms()
{
    shell::registerModal<TF_Consped>(QStringLiteral("TF_Consped"));
    shell::registerModal<TF_Pesqprod1>(QStringLiteral("TF_Pesqprod1"));
    shell::registerModal<TF_Consvenda>(QStringLiteral("TF_Consvenda"));
    registerOpenedFrom<TF_Acompanhamento>(QStringLiteral("TF_Acompanhamento"), OpenedFrom::Consultation);
    registerOpenedFrom<TF_Acompanhamento>(QStringLiteral("TF_Acompanhamento1"), OpenedFrom::SalesForm);
    registerOpenedFrom<TF_SitFinc>(QStringLiteral("TF_SitFinc"), OpenedFrom::Consultation);
    registerOpenedFrom<TF_SitFinc>(QStringLiteral("TF_Sitfin"), OpenedFrom::SalesForm);
}

}  // namespace sales::consult
