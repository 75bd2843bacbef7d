// The customer layouts over a database of the test's own: the work rows as
// the print dispatch leaves them, the sales form's view filled by hand, each
// layout made by its member.
#pragma once

#include "../LayoutFixture.h"

#include "printing/layouts/customer/CustomerMembers.h"
#include "printing/layouts/customer/U_Impedido_c_brenol.h"
#include "printing/layouts/customer/U_Impedido_im.h"
#include "printing/layouts/customer/U_Impedido_ma.h"
#include "printing/layouts/customer/U_Impedido_qrt.h"
#include "printing/layouts/customer/U_Impedido_vsn.h"
#include "printing/layouts/customer/U_Impevenda_im.h"
#include "printing/layouts/customer/U_Impevenda_lum.h"
#include "printing/layouts/customer/U_Impevenda_qrt.h"
#include "printing/layouts/customer/U_Impevenda_vsn.h"
#include "printing/layouts/customer/U_impevenda_brenol.h"

#include <QDateTime>
#include <memory>

namespace customertest {

using printing::layouts::customer::Member;
using namespace layouttest;

inline const Member kAllMembers[] = {Member::ImBudget,    Member::ImOrder,   Member::Ma,       Member::BrenolBudget,
                                     Member::BrenolOrder, Member::QrtBudget, Member::QrtOrder, Member::VsnBudget,
                                     Member::VsnOrder,    Member::Lum};
// The four order layouts the print dispatch opens by these names.
inline const Member kOrderMembers[] = {Member::ImOrder, Member::BrenolOrder, Member::VsnOrder, Member::Lum};

inline std::unique_ptr<printing::layouts::CustomerFrame> makeLayout(Member m,
                                                                    const printing::layouts::SalesPrintContext& c)
{
    using namespace printing::layouts;
    switch (m) {
    case Member::ImBudget: return std::make_unique<TF_Impedido_im>(c);
    case Member::ImOrder: return std::make_unique<TF_Impevenda_im>(c);
    case Member::Ma: return std::make_unique<TF_Impedido_ma>(c);
    case Member::BrenolBudget: return std::make_unique<TF_Impedido_c_brenol>(c);
    case Member::BrenolOrder: return std::make_unique<TF_impevenda_brenol>(c);
    case Member::QrtBudget: return std::make_unique<TF_Impedido_qrt>(c);
    case Member::QrtOrder: return std::make_unique<TF_Impevenda_qrt>(c);
    case Member::VsnBudget: return std::make_unique<TF_Impedido_vsn>(c);
    case Member::VsnOrder: return std::make_unique<TF_Impevenda_vsn>(c);
    case Member::Lum: return std::make_unique<TF_Impevenda_lum>(c);
    }
    return nullptr;
}

inline const char* memberName(Member m)
{
    return printing::layouts::customer::info(m).className;
}

class CustomerTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        ctx.Edit16 = QStringLiteral("20");
        ctx.formasPgto = {{"1", "DINHEIRO"}, {"2", "BOLETO"}};
        ctx.vendedor = {{"NOME", "PEDRO"}, {"EMAIL", "pedro@modelo.com.br"}, {"CELULAR", "(19) 99999-0000"}};
    }

    // A row of the quick budget's preview (X_ORCAMENTO), as "Visualizar"
    // writes it.
    void previewRow(const char* kind, const QString& text, double total, double m2 = 0)
    {
        insert("X_ORCAMENTO", {{"COD1", ++key_},
                               {"USUARIO", kUser},
                               {"V_1", kind},
                               {"DESCRICAO", text},
                               {"QTDE", 2},
                               {"COMP", 1.5},
                               {"LARG", 0.6},
                               {"QTDE_M2", m2},
                               {"UN", *kind == '1' ? "M2" : ""},
                               {"UM", *kind == '1' ? "PC" : ""},
                               {"VL_UNIT", 100},
                               {"VL_TOTAL", total}});
    }

    // The document as a budget or an order, as the layout's member is.
    void asKindOf(Member m)
    {
        const bool budget = printing::layouts::customer::isBudget(m);
        ctx.RadioButton1 = budget;
        ctx.RadioButton2 = !budget;
    }

    kit::report::Document print(Member m)
    {
        asKindOf(m);
        auto layout = makeLayout(m, ctx);
        layout->setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        return layout->generate();
    }

    // A product of the register, with a picture when `picture` is given.
    void product(int code, const QString& descricao, const QByteArray& picture = {})
    {
        insert(QStringLiteral("PRODUTOS"), {{"CODIGO", code},
                                            {"DESCRICAO", descricao},
                                            {"LINHA", "1"},
                                            {"IMAGEM", picture.isEmpty() ? QVariant() : QVariant(picture)}});
    }
};

// Items that a control printed, page after page.
inline QVector<const kit::report::Item*> itemsOf(const kit::report::Document& doc, const QString& name)
{
    QVector<const kit::report::Item*> out;
    for (const auto& p : doc.pages)
        out += p.itemsNamed(name);
    return out;
}

}  // namespace customertest
