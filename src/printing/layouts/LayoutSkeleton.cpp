/*
 * Supplies the data and the wording that the layouts print: work rows for one user, figures
 * through a mask, address lines, the client's signature and the measures of a room heading. The
 * functions keep no state; they work from the context, rows or values passed in and return new
 * values for the caller to place. userRows passes item rows through kindsAsSold before handing
 * them out, and addressFooter falls back on companyAddressFooter unless position 25 is on.
 */
#include "printing/layouts/LayoutSkeleton.h"

#include "sales/load/SoldKind.h"

#include "kit/report/RowSource.h"
#include "kit/text/Format.h"

#include <QDir>

namespace printing::layouts {

QVector<QVariantMap> userRows(kit::db::Transaction& tr, const QString& table, int user, const QString& order,
                              const QString& columns, const QString& condition)
{
    // Only the user's code is a bound parameter; the other arguments become SQL text as they
    // stand. The condition is joined with "and", so one that contains "or" needs its own
    // parentheses, or it would let in other users' rows.
    QString sql = QStringLiteral("select %1 from %2 where USUARIO = :u").arg(columns, table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" and ") + condition;
    if (!order.isEmpty())
        sql += QStringLiteral(" order by ") + order;
    QVector<QVariantMap> rows = kit::report::queryRows(tr, sql, {{QStringLiteral("u"), user}});
    // The test is on the start of the name, so each table that begins with X_MOVITEMP gets its
    // kinds converted.
    return table.startsWith(QLatin1String("X_MOVITEMP")) ? kindsAsSold(std::move(rows)) : rows;
}

QVector<QVariantMap> kindsAsSold(QVector<QVariantMap> items)
{
    const QString kind = QStringLiteral("LINHA");
    for (QVariantMap& item : items) {
        // Using find keeps a row read without LINHA from gaining the column, and a null kind stays
        // null.
        const auto it = item.find(kind);
        if (it != item.end() && !it->isNull())
            *it = sales::soldKind(it->toString());
    }
    return items;
}

QString fmt(const QString& mask, double value)
{
    return kit::text::formatFloat(mask, value);
}

QString quotient(const QString& mask, double dividend, double divisor)
{
    if (divisor == 0.0)
        return {};
    return fmt(mask, dividend / divisor);
}

double linearQuantity(double comprimento, double qtde)
{
    // A length of 2.5 with 4 pieces counts as 10; a length of 0 with 4 pieces counts as 4.
    return comprimento > 0 ? comprimento * qtde : qtde;
}

bool deductsInstallation(const SalesPrintContext& c)
{
    return c.companyIs(QStringLiteral("90.000.009/0001-09"));
}

bool printsFreight(const SalesPrintContext& c)
{
    // The firm that deducts the installation is included here, so deductsInstallation implies
    // printsFreight.
    return deductsInstallation(c) || c.companyIs(QStringLiteral("90.000.014/0001-14")) ||
           c.companyIs(QStringLiteral("90.000.015/0001-15"));
}

ClientSignature clientSignature(const SalesPrintContext& c)
{
    const QString cpf = SalesPrintContext::text(c.cliente, QStringLiteral("CLI_CPF"));
    if (cpf == kCpfAvulso || cpf == kCnpjAvulso)
        return {c.Edit2, {}};
    ClientSignature s{SalesPrintContext::text(c.cliente, QStringLiteral("CLI_NOME")), {}};
    // A type other than 1 or 2 leaves the line empty, and the name prints alone.
    const int tipo = c.cliente.value(QStringLiteral("CLI_TIPO")).toInt();
    if (tipo == 1)
        s.line = QStringLiteral("CPF - ") + cpf;
    else if (tipo == 2)
        s.line = QStringLiteral("CNPJ - ") + cpf;
    return s;
}

namespace {

bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

}  // namespace

QStringList companyAddressFooter(const SalesPrintContext& c)
{
    const auto e = [&c](const char* f) { return SalesPrintContext::text(c.empresa, QString::fromLatin1(f)); };
    QString first = e("ENDERECO") + QStringLiteral(", ") + e("NLOCAL");
    if (!blank(e("COMPL")))
        first += QStringLiteral(", ") + e("COMPL");
    first += QStringLiteral(", ") + e("BAIRRO") + QStringLiteral(", ") + e("CIDADE") + u'-' + e("ESTADO").toUpper() +
             QStringLiteral(", CEP: ") + e("CEP") + QStringLiteral(" - ") + e("EMAIL");
    QString second;
    // The separator goes with the site, so without a site the line starts at "Fone: ".
    if (!blank(e("SITE")))
        second = e("SITE") + QStringLiteral(" - ");
    second += QStringLiteral("Fone: ") + e("TELEFONE");
    if (!blank(e("WHATSAPP")))
        second += QStringLiteral(" - Whatsapp: ") + e("WHATSAPP");
    return {first, second};
}

QStringList addressFooter(const SalesPrintContext& c)
{
    if (!c.on(25))
        return companyAddressFooter(c);
    const auto e = [&c](const char* f) { return SalesPrintContext::text(c.empresa, QString::fromLatin1(f)); };
    const auto v = [&c](const char* f) { return SalesPrintContext::text(c.vendedor, QString::fromLatin1(f)); };
    // Gives one to three lines: the seller's address, then the company's WhatsApp and site when
    // they are filled in. The address memo of SalesLayout is sized for three.
    QStringList lines{v("END_EMP") + QStringLiteral(" Bairro: ") + v("BAIRRO_EMP") + QStringLiteral(" - ") +
                      v("CIDADE_EMP") + QStringLiteral(" - CEP: ") + v("CEP_EMP") + QStringLiteral(" - Fone: ") +
                      v("TELE_EMP")};
    if (!blank(e("WHATSAPP")))
        lines << QStringLiteral(" - Whatsapp: ") + e("WHATSAPP");
    if (!blank(e("SITE")))
        lines << QStringLiteral(" - ") + e("SITE");
    return lines;
}

HeadingPlace headingPlace(int lines)
{
    // Indexed by lines - 1: one line gives height 54 and top 42, three lines give 58 and 70. The
    // last steps are 14 apart and the formula below carries them on, so 12 lines give a top of 169
    // + 28 = 197.
    static const double tops[] = {42, 55, 70, 85, 99, 113, 127, 141, 155, 169};
    if (lines <= 0)
        return {44, 26};
    if (lines <= 10)
        return {lines == 1 ? 54.0 : 58.0, tops[lines - 1]};
    // A longer text grows the band; the captions keep below it.
    return {58, 169 + 14.0 * (lines - 10)};
}

QString companyLine(const QVariantMap& empresa)
{
    const auto e = [&empresa](const char* f) { return SalesPrintContext::text(empresa, QString::fromLatin1(f)); };
    return e("ENDERECO") + QStringLiteral(" - Fone: ") + e("TELEFONE") + QStringLiteral(" CEP: ") + e("CEP") +
           QStringLiteral(" - ") + e("BAIRRO") + QStringLiteral(" - ") + e("CIDADE") + u'-' + e("ESTADO") +
           QStringLiteral(" - ") + e("EMAIL");
}

QString logoPath(const SalesPrintContext& c)
{
    // This only joins the folder and the name; loadLogo checks whether the file exists.
    return QDir(c.programFolder).filePath(QStringLiteral("LogoRel.jpg"));
}

QStringList defaultConditions()
{
    return {QStringLiteral(
                "*   Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade veios e ou "
                "manchas. Ao comparar preços com outras empresas, certifique-se de que estão constando os materiais "
                "com respectiva procedência, qualidade dos itens orçados, metragem quadrada, linear, espessura e tipo "
                "de acabamento."),
            QStringLiteral("*   Caso não haja condições para colocação à contratante deverá informar à contratada a "
                           "nova data de instalação com no mínimo, 05 (cinco) dias de antecedência.")};
}

QString memoText(const QVariant& v)
{
    if (v.isNull())
        return {};
    // A memo can arrive as bytes, read here as UTF-8, or already as text. Each CR LF pair becomes
    // a single line feed, the separator that the room text is joined and wrapped with.
    QString s = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace printing::layouts
