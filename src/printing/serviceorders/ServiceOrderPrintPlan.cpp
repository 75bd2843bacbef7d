/*
 * Turns the editor's state into layout names with functions that only read the context: TIPO, the
 * boxes, the company's CNPJ and single letters of the two switch strings. A document print takes
 * documentLayout first, passes the name to valuesLayout, and goes on to pieceLabelLayouts only
 * when that holds and labels were asked for. A switch position with neither V nor F fails both
 * tests, so it matters which letter a condition names.
 */
#include "printing/serviceorders/ServiceOrderPrintPlan.h"

namespace printing::serviceorders {

namespace {
constexpr QChar kOn = u'V';
constexpr QChar kOff = u'F';
}  // namespace

QString documentLayout(const ServiceOrderPrintContext& c)
{
    if (c.modelDA) {
        // Anything but F counts as model 2 here, a blank position included.
        const bool model2 = !c.controleIs(6, kOff);
        if (c.TIPO != QStringLiteral("1") || c.CheckBox9)
            return model2 ? QStringLiteral("TF_Impedido_bsd2") : QStringLiteral("TF_Impedido_bs2");
        return model2 ? QStringLiteral("TF_Impedido_bsd1") : QStringLiteral("TF_Impedido_bs");
    }
    // Tested before the CNPJ, so a delivery order, or one with values, prints on TF_Impedido_bs2
    // for that company too.
    if (c.TIPO != QStringLiteral("1") || c.CheckBox9)
        return QStringLiteral("TF_Impedido_bs2");
    if (c.companyCnpj() == kCnpjDkt)
        return QStringLiteral("TF_Impedido_dkt");
    return c.controleIs(6, kOff) ? QStringLiteral("TF_Impedido_bs") : QStringLiteral("TF_impedido_bs1");
}

bool valuesLayout(const QString& layout)
{
    return layout == QStringLiteral("TF_Impedido_bs2") || layout == QStringLiteral("TF_Impedido_bsd2");
}

bool valuesLayoutLists(const ServiceOrderPrintContext& c, const QVariantMap& item)
{
    // LINHA is compared as text, so an empty value also sorts below "3" and is listed without
    // CheckBox9.
    if (!c.CheckBox9 && !(item.value(QStringLiteral("LINHA")).toString() < QStringLiteral("3")))
        return false;
    return !c.controleIs(46, kOn) || item.value(QStringLiteral("LIB")).toString() == QStringLiteral("X");
}

QString drawingsLayout(const ServiceOrderPrintContext& c)
{
    return c.modelDA && !c.controleIs(6, kOff) ? QStringLiteral("TF_Desenhod") : QStringLiteral("TF_Desenho");
}

QStringList pieceLabelLayouts(const ServiceOrderPrintContext& c)
{
    if (c.modelDA) {
        // Model D.A. has one label of its own; the small one only where the
        // shop prints model 1 with every label switch off.
        if (c.controleIs(6, kOff) && c.controle1Is(41, kOff) && c.controle1Is(30, kOff) && c.controle1Is(52, kOff))
            return {QStringLiteral("TF_impeti")};
        return {QStringLiteral("TF_Impetiopd")};
    }
    if (c.companyCnpj() == kCnpjFerlau)
        return {QStringLiteral("TF_IEtiqueta_Ferlau")};
    if (c.controle1Is(41, kOff) && c.controle1Is(30, kOff) && c.controle1Is(52, kOff))
        return {QStringLiteral("TF_impeti")};
    // More than one label layout can come out: V at 41 and 52 with F at 30 gives TF_Impetim, then
    // TF_Impeti35.
    QStringList out;
    if (c.controle1Is(41, kOn))
        out << QStringLiteral("TF_Impetim");
    if (c.controle1Is(30, kOn))
        out << QStringLiteral("TF_Impetiop");
    if (c.controle1Is(52, kOn))
        out << QStringLiteral("TF_Impeti35");
    return out;
}

bool measurementFormPrinted(const ServiceOrderPrintContext& c)
{
    return !(c.controleIs(6, kOff) && c.TIPO == QStringLiteral("1") && !c.CheckBox9);
}

bool labelsPerPiece(const ServiceOrderPrintContext& c)
{
    return c.controle1Is(27, kOn);
}

QString labelsOnlyLayout(const ServiceOrderPrintContext& c)
{
    return c.controle1Is(30, kOn) ? QStringLiteral("TF_Impetiop") : QStringLiteral("TF_impeti");
}

}  // namespace printing::serviceorders
