/*
 * Turns a form name into a layout on screen. showLayout() looks the name up in one table whose
 * values are functions; a hit runs the function, which builds the layout from the print context
 * and hands it to the preview, and a miss goes to shell::openForm(). Because the table stores
 * functions and no finished layouts, each call starts with a newly built layout.
 */
#include "printing/serviceorders/ServiceOrderLayouts.h"

#include "printing/serviceorders/RelEtiqueta.h"
#include "printing/serviceorders/U_Comparad.h"
#include "printing/serviceorders/U_Desenho.h"
#include "printing/serviceorders/U_IEtiqueta_Ferlau.h"
#include "printing/serviceorders/U_Impedido_bs.h"
#include "printing/serviceorders/U_Impedido_bs1.h"
#include "printing/serviceorders/U_Impedido_bs2.h"
#include "printing/serviceorders/U_Impedido_bs3.h"
#include "printing/serviceorders/U_Impedido_bsd1.h"
#include "printing/serviceorders/U_Impedido_bsd2.h"
#include "printing/serviceorders/U_Impedido_dkt.h"
#include "printing/serviceorders/U_Impedido_rm.h"
#include "printing/serviceorders/U_Impeti.h"
#include "printing/serviceorders/U_Impeti35.h"
#include "printing/serviceorders/U_Impetim.h"
#include "printing/serviceorders/U_Impetiop.h"
#include "printing/serviceorders/U_Impetiopd.h"
#include "printing/serviceorders/U_Resumo_rm.h"
#include "shell/FormRegistry.h"

#include "kit/report/Preview.h"

#include <QHash>
#include <functional>

namespace printing::serviceorders {

namespace {

using LayoutShow = std::function<void(const ServiceOrderPrintContext&, QWidget*)>;

// The layout type is fixed here when the table is filled, so `Layout` must be constructible from
// the context alone. A layout that needs a further argument gets its own factory, as
// labelsWithLogo() does.
template <class Layout>
LayoutShow previewOf()
{
    return [](const ServiceOrderPrintContext& ctx, QWidget* owner) {
        // The layout is a local object and dies when preview() returns, so nothing may keep a
        // pointer to it after that.
        Layout layout(ctx);
        kit::report::preview(layout, owner);
    };
}

LayoutShow labelsWithLogo(bool withLogo)
{
    // The flag is captured by value because the function outlives this call inside the static
    // table.
    return [withLogo](const ServiceOrderPrintContext& ctx, QWidget* owner) {
        RelEtiqueta layout(ctx, withLogo);
        kit::report::preview(layout, owner);
    };
}

const QHash<QString, LayoutShow>& serviceOrderLayouts()
{
    // Built once, on the first call. Keys match exactly, upper and lower case included:
    // "TF_impeti" is found, "TF_Impeti" is not. The last two names share one class and differ in
    // the flag.
    static const QHash<QString, LayoutShow> table{
        {QStringLiteral("TF_Impedido_bs"), previewOf<TF_Impedido_bs>()},
        {QStringLiteral("TF_impedido_bs1"), previewOf<TF_impedido_bs1>()},
        {QStringLiteral("TF_Impedido_bs2"), previewOf<TF_Impedido_bs2>()},
        {QStringLiteral("TF_Impedido_bs3"), previewOf<TF_Impedido_bs3>()},
        {QStringLiteral("TF_Impedido_dkt"), previewOf<TF_Impedido_dkt>()},
        {QStringLiteral("TF_Impedido_rm"), previewOf<TF_Impedido_rm>()},
        {QStringLiteral("TF_Desenho"), previewOf<TF_Desenho>()},
        {QStringLiteral("TF_Impedido_bsd1"), previewOf<TF_Impedido_bsd1>()},
        {QStringLiteral("TF_Impedido_bsd2"), previewOf<TF_Impedido_bsd2>()},
        {QStringLiteral("TF_Desenhod"), previewOf<TF_Desenhod>()},
        {QStringLiteral("TF_Impetiopd"), previewOf<TF_Impetiopd>()},
        {QStringLiteral("TF_Comparad"), previewOf<TF_Comparad>()},
        {QStringLiteral("TF_Resumo_rm"), previewOf<TF_Resumo_rm>()},
        {QStringLiteral("TF_impeti"), previewOf<TF_impeti>()},
        {QStringLiteral("TF_Impetiop"), previewOf<TF_Impetiop>()},
        {QStringLiteral("TF_Impetim"), previewOf<TF_Impetim>()},
        {QStringLiteral("TF_Impeti35"), previewOf<TF_Impeti35>()},
        {QStringLiteral("TF_IEtiqueta_Ferlau"), previewOf<TF_IEtiqueta_Ferlau>()},
        {QStringLiteral("RelEtiquetaImp"), labelsWithLogo(true)},
        {QStringLiteral("relEtiquetaSemLogo"), labelsWithLogo(false)},
    };
    return table;
}

}  // namespace

void showLayout(const QString& name, const ServiceOrderPrintContext& ctx, QWidget* owner)
{
    const auto& table = serviceOrderLayouts();
    const auto it = table.constFind(name);
    if (it != table.constEnd()) {
        (*it)(ctx, owner);
        // Without this return a name found in the table would also be opened through the registry.
        return;
    }
    shell::openForm(name, owner);
}

}  // namespace printing::serviceorders
