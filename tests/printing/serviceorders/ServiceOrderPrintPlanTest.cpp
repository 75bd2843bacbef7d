/*
 * Checks the choices behind service-order printing without a database or a dialog. Each test
 * builds a print context from a kind, a values flag, a company number and strings of one-letter
 * switches, hands it to the plan functions and compares the layout names or yes/no answers they
 * return. Switch positions count from 1 throughout.
 */
#include "printing/serviceorders/ServiceOrderPrintPlan.h"

#include <gtest/gtest.h>

namespace {

using printing::serviceorders::ServiceOrderPrintContext;

// Fields not set here keep their defaults. An omitted CONTROLE1 goes in as a null string, so the
// key exists but holds no switch.
ServiceOrderPrintContext planContext(const QString& tipo, bool values, const QString& cnpj, const QString& controle,
                                     const QString& controle1 = {})
{
    ServiceOrderPrintContext c;
    c.TIPO = tipo;
    c.CheckBox9 = values;
    c.empresa.insert(QStringLiteral("CNPJ"), cnpj);
    c.param.insert(QStringLiteral("CONTROLE"), controle);
    c.param.insert(QStringLiteral("CONTROLE1"), controle1);
    return c;
}

// CONTROLE (or CONTROLE1) with one position set and the rest blank.
QString switchAt(int pos, QChar letter)
{
    // Position 6 is written to index 5, so pos must lie within 1 to 60.
    QString s(60, u' ');
    s[pos - 1] = letter;
    return s;
}

QString switches(std::initializer_list<std::pair<int, QChar>> set)
{
    QString s(60, u' ');
    for (const auto& [pos, letter] : set)
        s[pos - 1] = letter;
    return s;
}

const QString kOtherCnpj = QStringLiteral("11.222.333/0001-44");

TEST(ServiceOrderPrintPlan, DocumentLayoutByKindValuesCompanyAndSwitch)
{
    struct Case {
        QString tipo;
        bool values;
        QString cnpj;
        QString controle;
        QString layout;
    };
    const QString f6 = switchAt(6, u'F');
    const QString v6 = switchAt(6, u'V');
    const QString blank = QString(60, u' ');
    // For kind 1 without values, kCnpjDkt gives its own layout on F and on V, while the other
    // company gets TF_Impedido_bs on F and TF_impedido_bs1 on V or blank. Values or kind 2
    // override both. Names are compared by case, so the small i matters.
    const Case cases[] = {
        {"1", false, printing::serviceorders::kCnpjDkt, f6, "TF_Impedido_dkt"},
        {"1", false, printing::serviceorders::kCnpjDkt, v6, "TF_Impedido_dkt"},
        {"1", false, kOtherCnpj, f6, "TF_Impedido_bs"},
        {"1", false, kOtherCnpj, v6, "TF_impedido_bs1"},
        {"1", false, kOtherCnpj, blank, "TF_impedido_bs1"},
        {"1", true, printing::serviceorders::kCnpjDkt, f6, "TF_Impedido_bs2"},
        {"1", true, kOtherCnpj, f6, "TF_Impedido_bs2"},
        {"2", false, printing::serviceorders::kCnpjDkt, f6, "TF_Impedido_bs2"},
        {"2", true, kOtherCnpj, v6, "TF_Impedido_bs2"},
    };
    for (const Case& k : cases) {
        const auto c = planContext(k.tipo, k.values, k.cnpj, k.controle);
        EXPECT_EQ(printing::serviceorders::documentLayout(c), k.layout)
            << k.tipo.toStdString() << " " << k.values << " " << k.cnpj.toStdString();
    }
}

TEST(ServiceOrderPrintPlan, PieceLabelLayoutsBySwitches)
{
    struct Case {
        QString cnpj;
        QString controle1;
        QStringList layouts;
    };
    // List order is checked too, as it is the print order. The Ferlau company gets its single
    // layout even with 41 and 30 on V. TF_impeti needs F at 52 as well: with V there, 41 and 30 on
    // F leave only TF_Impeti35.
    const Case cases[] = {
        {printing::serviceorders::kCnpjFerlau, switches({{41, u'V'}, {30, u'V'}}), {"TF_IEtiqueta_Ferlau"}},
        {kOtherCnpj, switches({{41, u'F'}, {30, u'F'}, {52, u'F'}}), {"TF_impeti"}},
        {kOtherCnpj, switches({{41, u'V'}, {30, u'V'}, {52, u'F'}}), {"TF_Impetim", "TF_Impetiop"}},
        {kOtherCnpj, switches({{41, u'V'}, {30, u'V'}, {52, u'V'}}), {"TF_Impetim", "TF_Impetiop", "TF_Impeti35"}},
        {kOtherCnpj, switches({{41, u'F'}, {30, u'F'}, {52, u'V'}}), {"TF_Impeti35"}},
        // Neither letter anywhere: labels asked for, none printed.
        {kOtherCnpj, QString(60, u' '), {}},
        {kOtherCnpj, QString(), {}},
    };
    for (const Case& k : cases) {
        const auto c = planContext("2", false, k.cnpj, {}, k.controle1);
        EXPECT_EQ(printing::serviceorders::pieceLabelLayouts(c), k.layouts) << k.controle1.toStdString();
    }
}

TEST(ServiceOrderPrintPlan, MeasurementFormAndLabelsOnly)
{
    // With F at position 6 the form is refused only for kind 1 without values; changing any one of
    // the three prints it.
    const QString f6 = switchAt(6, u'F');
    EXPECT_FALSE(printing::serviceorders::measurementFormPrinted(planContext("1", false, kOtherCnpj, f6)));
    EXPECT_TRUE(printing::serviceorders::measurementFormPrinted(planContext("1", true, kOtherCnpj, f6)));
    EXPECT_TRUE(printing::serviceorders::measurementFormPrinted(planContext("2", false, kOtherCnpj, f6)));
    EXPECT_TRUE(
        printing::serviceorders::measurementFormPrinted(planContext("1", false, kOtherCnpj, switchAt(6, u'V'))));

    // Position 27 on V asks for one label per piece and 30 on V picks TF_Impetiop. A blank 30
    // falls back to TF_impeti here, whereas blanks give pieceLabelLayouts nothing.
    const auto op = planContext("1", false, kOtherCnpj, {}, switches({{27, u'V'}, {30, u'V'}}));
    EXPECT_TRUE(printing::serviceorders::labelsPerPiece(op));
    EXPECT_EQ(printing::serviceorders::labelsOnlyLayout(op), "TF_Impetiop");
    const auto plain = planContext("1", false, kOtherCnpj, {}, switches({{27, u'F'}}));
    EXPECT_FALSE(printing::serviceorders::labelsPerPiece(plain));
    EXPECT_EQ(printing::serviceorders::labelsOnlyLayout(plain), "TF_impeti");
}

}  // namespace
