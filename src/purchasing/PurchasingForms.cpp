/*
 * Enters the area's forms in the shell's registry, each under a name. Two kinds are told apart:
 * the older ones open modally over the owner window they are given, the newer one is opened
 * without an owner. Registering opens nothing; each entry holds a small function that opens its
 * form when called.
 */
#include "purchasing/PurchasingForms.h"

#include "purchasing/nfe/untCompra.h"
#include "purchasing/prices/U_Correcao.h"
#include "purchasing/prices/U_Precos.h"
#include "purchasing/purchases/U_Entrada.h"
#include "purchasing/purchases/U_Relsai.h"
#include "purchasing/quotes/U_Dolar.h"
#include "purchasing/stock/U_Estoque.h"
#include "purchasing/stock/U_Movestoque.h"
#include "purchasing/stock/U_Movestoquel.h"
#include "purchasing/stock/U_Relestoque.h"
#include "purchasing/workbooks/U_Excel.h"
#include "purchasing/workbooks/U_ExcelShape.h"

#include "shell/FormRegistry.h"

#include "kit/ui/FormLaunch.h"

namespace purchasing {

namespace {

// An older form made over the session's context.
template <class F>
void registerOlder(const QString& name)
{
    // currentContext() is called inside the function, at each opening, so a form gets the user,
    // rights and day of that moment and not those of program start.
    shell::registerForm(name, shell::LaunchStyle::Modal,
                        [](QWidget* owner) { return kit::ui::openModal<F>(currentContext(), owner); });
}

}  // namespace

// The string is the name the form is registered under, and nothing ties it to the class beside it:
// a misspelt name still compiles.
void registerForms()
{
    registerOlder<quotes::TF_Dolar>(QStringLiteral("TF_Dolar"));
    registerOlder<purchases::TF_Entrada>(QStringLiteral("TF_Entrada"));
    registerOlder<prices::TF_Correcao>(QStringLiteral("TF_Correcao"));
    registerOlder<prices::TF_Precos>(QStringLiteral("TF_Precos"));
    registerOlder<stock::TF_Relestoque>(QStringLiteral("TF_Relestoque"));
    registerOlder<purchases::TF_Relsai>(QStringLiteral("TF_Relsai"));
    registerOlder<stock::TF_Estoque>(QStringLiteral("TF_Estoque"));
    registerOlder<stock::TF_Movestoque>(QStringLiteral("TF_Movestoque"));
    registerOlder<stock::TF_Movestoquel>(QStringLiteral("TF_Movestoquel"));
    registerOlder<workbooks::TF_Excel>(QStringLiteral("TF_Excel"));
    registerOlder<workbooks::TF_ExcelKv>(QStringLiteral("TF_ExcelKv"));
    registerOlder<workbooks::TF_ExcelQD>(QStringLiteral("TF_ExcelQD"));
    registerOlder<workbooks::TF_Excels>(QStringLiteral("TF_Excels"));
    // the newer generation: one open at a time
    shell::registerForm(QStringLiteral("frmCompra"), shell::LaunchStyle::Newer,
                        [](QWidget*) { return kit::ui::openNewer<nfe::TfrmCompra>(currentContext()); });
}

}  // namespace purchasing
