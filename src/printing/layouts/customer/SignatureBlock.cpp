/*
 * Builds the signature block as lines of plain text, lining up two columns with computed runs of
 * blanks. signatureParties collects the seller and client from the print context, signatureLines
 * turns them into rules, names and contact lines, and textWithSignatures puts those under the
 * observations. No state is kept between calls.
 */
#include "printing/layouts/customer/SignatureBlock.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/SalesPrintContext.h"

namespace printing::layouts::customer {

namespace {

QString blanks(int n)
{
    return QString(std::max(n, 0), u' ');
}

const QString kIndent = QStringLiteral("     ");

}  // namespace

QString signatureRules()
{
    return blanks(4) + QString(35, u'_') + blanks(77) + QString(38, u'_');
}

// Names of up to 24 characters take the second step only: 20 gives 120 blanks, while 30 gives 130
// - 30 = 100 and stops there.
int blanksBeforeClientName(int sellerLength)
{
    // Two steps, as the layouts count: a long name is taken from 130, and
    // what is then short (a name of 106 or more characters) from 140.
    int n = sellerLength;
    if (n > 24)
        n = 130 - n;
    if (n <= 24)
        n = 140 - n;
    return n;
}

// Each character takes away two blanks: 20 leave 115 and 50 leave 55. From 51 on the document
// follows the e-mail with no gap.
int blanksBeforeDocument(int emailLength)
{
    if (emailLength == 0)
        return 154;
    if (emailLength <= 50)
        return 155 - 2 * emailLength;
    return 0;
}

// A name of 10 characters has width 135 and gets 135 blanks; one of 20 has width 115 and gets 107.
int blanksBeforeTypedName(int sellerLength)
{
    // The width the name takes, as the e-mail's, then a step of blanks.
    const int w = blanksBeforeDocument(sellerLength);
    if (w > 140)
        return w > 150 ? 150 : 140;
    if (w > 130)
        return 135;
    if (w > 120)
        return 118;
    if (w > 110)
        return 107;
    return 103;
}

SignatureParties signatureParties(const SalesPrintContext& c)
{
    SignatureParties p;
    p.seller = c.DBLookupComboBox1;
    p.email = SalesPrintContext::text(c.vendedor, QStringLiteral("EMAIL"));
    p.cell = SalesPrintContext::text(c.vendedor, QStringLiteral("CELULAR"));
    p.cpf = SalesPrintContext::text(c.cliente, QStringLiteral("CLI_CPF"));
    p.document = p.cpf != kCpfAvulso && p.cpf != kCnpjAvulso;
    p.name = p.document ? SalesPrintContext::text(c.cliente, QStringLiteral("CLI_NOME")) : c.Edit2;
    // A value that is not a number becomes 0, and signatureLines then ends the block after the
    // names.
    p.type = c.cliente.value(QStringLiteral("CLI_TIPO")).toInt();
    return p;
}

QStringList signatureLines(const SignatureParties& p)
{
    QStringList l{signatureRules()};
    const int len = int(p.seller.size());
    if (!p.document) {
        l << kIndent + p.seller + blanks(blanksBeforeTypedName(len)) + p.name.left(35);
        l << kIndent + p.email;
        l << QStringLiteral("     Cel.: ") + p.cell;
        return l;
    }
    l << kIndent + p.seller + blanks(blanksBeforeClientName(len)) + p.name.left(40);
    if (p.type != 1 && p.type != 2)
        return l;
    l << kIndent + p.email + blanks(blanksBeforeDocument(int(p.email.size()))) +
             (p.type == 1 ? QStringLiteral("CPF - ") : QStringLiteral("CNPJ - ")) + p.cpf;
    l << QStringLiteral("     Cel.: ") + p.cell;
    return l;
}

QStringList textWithSignatures(const QString& observations, int emptyLines, const SignatureParties& p)
{
    QStringList l;
    // Splitting an empty string would still yield one empty line and push the block down by one.
    if (!observations.isEmpty())
        l = observations.split(u'\n');
    for (int i = 0; i < emptyLines; ++i)
        l << QString();
    return l + signatureLines(p);
}

}  // namespace printing::layouts::customer
