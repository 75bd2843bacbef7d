/*
 * Turns a register picked by the Listing enum into a query, printable text lines, export columns
 * and a paged report. listingSpec holds the fixed titles and SQL pieces; listingQuery joins the
 * pieces, and the report reads the titles and the page number flag. Rows come back in as maps
 * keyed by field name: listingBlock formats one map into caption and text pairs, with
 * listingAddress making its address line. ListingReport lays out empty labels once and refills
 * them from listingBlock before each detail band prints. The Listing given with a row must be the
 * one whose query fetched it, because the field names differ between registers and an absent field
 * simply prints as empty text.
 */
#include "registers/listings/RegisterListings.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace registers {

using namespace kit::report;

namespace {

// Dates are recognised by the type of the QVariant, not by the field name, because toString()
// would print them in Qt's ISO form. A field missing from the map gives an invalid QVariant, whose
// toString() is empty, so no caller has to check for it.
QString text(const QVariantMap& r, const char* c)
{
    const QVariant v = r.value(QLatin1String(c));
    if (v.typeId() == QMetaType::QDate)
        return kit::text::formatDate(v.toDate());
    // The time of day is dropped: a timestamp prints just like a plain date.
    if (v.typeId() == QMetaType::QDateTime)
        return kit::text::formatDate(v.toDateTime().date());
    return v.toString();
}

// The separator is added unconditionally: "12" and "ANA" give "12 - ANA", and a row without either
// field gives " - ".
QString codeAndName(const QVariantMap& r, const char* code, const char* name)
{
    return text(r, code) + QStringLiteral(" - ") + text(r, name);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ListingSpec& listingSpec(Listing l)
{
    // Each entry is filled by position in the member order of ListingSpec, the last two flags
    // being pageNumber and exportable. Every baseSql ends in a space, so that listingQuery can
    // append a Where or an Order By directly. The exportable entries are the two for which
    // listingExportColumns has columns.
    static const ListingSpec specs[] = {
        {QStringLiteral("TF_Relcli"), QStringLiteral("Relação de Clientes"), QStringLiteral("Relação de Clientes"),
         QStringLiteral("Em Ordem de Código"), QStringLiteral("Em Ordem Alfabética"),
         QStringLiteral("SELECT * FROM CLIENTES "), QStringLiteral("Order By Cli_Numero"),
         QStringLiteral("Order By Cli_Nome"), true, true},
        {QStringLiteral("TF_Relfor"), QStringLiteral("Relação de Fornecedores"),
         QStringLiteral("Relação de Fornecedores"), QStringLiteral("Em Ordem de Códigos"),
         QStringLiteral("Em Ordem Alfabética"), QStringLiteral("SELECT * FROM FORNECEDORES "),
         QStringLiteral("Order By Codigo"), QStringLiteral("Order By RAZAO"), false, false},
        {QStringLiteral("TF_Relarquiteto"), QStringLiteral("Relação de Arquitetos"),
         QStringLiteral("Relação de Arquitetos"), QStringLiteral("Por Ordem de Códigos"),
         QStringLiteral("Por Ordem Alfabética"), QStringLiteral("SELECT * FROM ARQUITETO "),
         QStringLiteral("Order By Codigo"), QStringLiteral("Order By Descricao"), true, true},
        {QStringLiteral("TF_Relcont"), QStringLiteral("Relação de Contatos"), QStringLiteral("Relação de Contatos"),
         QStringLiteral("Em Ordem de Código"), QStringLiteral("Em Ordem Alfabética"),
         QStringLiteral("SELECT * FROM CONTATOS "), QStringLiteral("Order By CODIGO"), QStringLiteral("Order By NOME"),
         true, false},
        {QStringLiteral("TF_Relfun"), QStringLiteral("Relação de Funcionarios"),
         QStringLiteral("Relação de Funcionarios"), QStringLiteral("Em Ordem de Código"),
         QStringLiteral("Em Ordem Alfabética"), QStringLiteral("SELECT * FROM FUNCIONARIOS "),
         QStringLiteral("Order By Codigo"), QStringLiteral("Order By Nome"), true, false},
    };
    // The enum value is the index: Contatos is 3 and picks the fourth entry. A new or moved
    // enumerator needs its entry at the same position in the table.
    return specs[int(l)];
}

// With a seller given, the client list by name becomes "SELECT * FROM CLIENTES Where CLI_VENDEDOR
// = :vendedor Order By Cli_Nome". Only nullopt lists every client: an optional that holds an empty
// string still filters. For the other registers the seller is ignored.
ListingQuery listingQuery(Listing l, bool alphabetical, const std::optional<QString>& seller)
{
    const ListingSpec& s = listingSpec(l);
    ListingQuery q;
    q.sql = s.baseSql;
    if (l == Listing::Clientes && seller) {
        // The condition has to come before the Order By, and its trailing space separates the two.
        // The key in params is the placeholder's name without the colon.
        q.sql += QStringLiteral("Where CLI_VENDEDOR = :vendedor ");
        q.params.insert(QStringLiteral("vendedor"), *seller);
    }
    q.sql += alphabetical ? s.nameOrder : s.codeOrder;
    return q;
}

// The separators are fixed text and stay when fields are empty: a supplier row with no address at
// all gives "-  CEP:  - -".
QString listingAddress(Listing l, const QVariantMap& r)
{
    if (l == Listing::Clientes) {
        // The tail opens with a spaced hyphen and serves only addresses with a complement: "Rua A
        // 10 Sala 2 - Centro  CEP: ...". Without one, the street and the neighbourhood are joined
        // by a bare hyphen: "Rua A 10-Centro  CEP: ...".
        const QString tail = QStringLiteral(" - ") + text(r, "CLI_BAIRRO") + QStringLiteral("  CEP: ") +
                             text(r, "CLI_CEP") + QStringLiteral(" - ") + text(r, "CLI_CIDADE") + u'-' +
                             text(r, "CLI_UF");
        // The underscore is needed because compl is a reserved word in C++, the alternative
        // spelling of the ~ operator.
        const QString compl_ = text(r, "CLI_COMPLEMENTO");
        // Nothing is trimmed, so a complement made of spaces counts as present.
        if (!compl_.isEmpty())
            return text(r, "CLI_ENDERECO") + u' ' + compl_ + tail;
        return text(r, "CLI_ENDERECO") + u'-' + text(r, "CLI_BAIRRO") + QStringLiteral("  CEP: ") + text(r, "CLI_CEP") +
               QStringLiteral(" - ") + text(r, "CLI_CIDADE") + u'-' + text(r, "CLI_UF");
    }
    return text(r, "ENDERECO") + u'-' + text(r, "BAIRRO") + QStringLiteral("  CEP: ") + text(r, "CEP") +
           QStringLiteral(" - ") + text(r, "CIDADE") + u'-' + text(r, "UF");
}

// The number of lines and of pairs depends on the listing alone, never on the row's contents; an
// empty map gives the same captions with empty texts. ListingReport relies on this to size its
// band from a single row, and it has three slots per line, so no line here may hold more than
// three pairs.
QVector<BlockLine> listingBlock(Listing l, const QVariantMap& r)
{
    using P = QPair<QString, QString>;
    const QString address = listingAddress(l, r);
    switch (l) {
    case Listing::Clientes:
        return {
            {P(QStringLiteral("CÓDIGO/NOME:"), codeAndName(r, "CLI_NUMERO", "CLI_NOME"))},
            {P(QStringLiteral("ENDEREÇO.....:"), address)},
            {P(QStringLiteral("CPF/CNPJ.......:"), text(r, "CLI_CPF")), P(QStringLiteral("RG/INSC"), text(r, "CLI_RG")),
             P(QStringLiteral("DATA NASC.:"), text(r, "CLI_DATA_NASC"))},
            {P(QStringLiteral("TELEFONE......:"), text(r, "CLI_TELEFONE")),
             P(QStringLiteral("CELULAR:"), text(r, "CLI_CELULAR")), P(QStringLiteral("FAX:"), text(r, "CLI_FAX"))},
            {P(QStringLiteral("E-MAIL............:"), text(r, "CLI_EMAIL")),
             P(QStringLiteral("FUNC.:"), text(r, "CLI_VENDEDOR"))}};
    case Listing::Fornecedores:
        return {
            {P(QStringLiteral("CÓDIGO/NOME"), codeAndName(r, "CODIGO", "RAZAO"))},
            {P(QStringLiteral("Endereço....:"), address)},
            {P(QStringLiteral("CNPJ.........:"), text(r, "CGC")), P(QStringLiteral("INSC.:"), text(r, "INSCRICAO"))},
            {P(QStringLiteral("TELEFONE:"), text(r, "TELEFONE")), P(QStringLiteral("FAX:"), text(r, "FAX"))},
            {P(QStringLiteral("E-MAIL.......:"), text(r, "EMAIL")), P(QStringLiteral("DATA CAD.:"), text(r, "DTCAD"))}};
    case Listing::Arquitetos:
        return {{P(QStringLiteral("CÓDIGO/NOME"), codeAndName(r, "CODIGO", "DESCRICAO"))},
                {P(QStringLiteral("ENDEREÇO:"), address)},
                {P(QStringLiteral("CPF/CNPJ...:"), text(r, "CPF")), P(QStringLiteral("DATA NASC.:"), text(r, "DTNAS"))},
                {P(QStringLiteral("TELEFONE:"), text(r, "TELEFONE")),
                 P(QStringLiteral("CELULAR....:"), text(r, "CELULAR"))},
                {P(QStringLiteral("E-MAIL........:"), text(r, "EMAIL"))}};
    // This is the one block that prints the e-mail in lower case; the others show it as stored.
    case Listing::Contatos:
        return {{P(QStringLiteral("CÓDIGO/NOME:"), codeAndName(r, "CODIGO", "NOME"))},
                {P(QStringLiteral("ENDEREÇO.....:"), address)},
                {P(QStringLiteral("TELEFONE......:"), text(r, "TELEFONE")),
                 P(QStringLiteral("CELULAR:"), text(r, "CELULAR"))},
                {P(QStringLiteral("E-MAIL:"), text(r, "EMAIL").toLower())},
                {P(QStringLiteral("CONTATO.......:"), text(r, "CONTATO"))}};
    case Listing::Funcionarios: {
        const QVariant salary = r.value(QStringLiteral("SALARIO"));
        return {
            {P(QStringLiteral("CÓDIGO/NOME:"), codeAndName(r, "CODIGO", "NOME"))},
            {P(QStringLiteral("ENDEREÇO.....:"), address)},
            {P(QStringLiteral("CPF/CNPJ.......:"), text(r, "CPF")), P(QStringLiteral("RG/INSC"), text(r, "RG")),
             P(QStringLiteral("DATA NASC.:"), text(r, "DTNASC"))},
            {P(QStringLiteral("TELEFONE......:"), text(r, "TELEFONE")),
             P(QStringLiteral("CELULAR:"), text(r, "CELULAR"))},
            {P(QStringLiteral("E-MAIL............:"), text(r, "EMAIL"))},
            {P(QStringLiteral("DT. ADMISSÃO"), text(r, "DTADM")), P(QStringLiteral("CARGO"), text(r, "FUNCAO"))},
            {P(QStringLiteral("CART. TRAB.:"), text(r, "CART_TRAB")), P(QStringLiteral("SETOR:"), text(r, "SETOR"))},
            {P(QStringLiteral("PIS/PASEP.....:"), text(r, "PIS")),
             P(QStringLiteral("SALARIO"),
               salary.isNull() ? QString()
                               : kit::text::formatFloat(QStringLiteral("##########,0.00"), salary.toDouble()))}};
    }
    }
    // No enumerator gets here. Leaving out a default case lets a compiler warn when a new Listing
    // has no block.
    return {};
}

// The pairs are in the order of the columns, and the first of each must be a field name of the
// listing's own query, hence the CLI_ prefix for clients. Listings that are not exportable get an
// empty list.
QVector<QPair<QString, QString>> listingExportColumns(Listing l)
{
    using P = QPair<QString, QString>;
    if (l == Listing::Clientes)
        return {P(QStringLiteral("CLI_NUMERO"), QStringLiteral("CODIGO")),
                P(QStringLiteral("CLI_NOME"), QStringLiteral("NOME")),
                P(QStringLiteral("CLI_EMAIL"), QStringLiteral("E-MAIL")),
                P(QStringLiteral("CLI_ENDERECO"), QStringLiteral("ENDEREÇO")),
                P(QStringLiteral("CLI_COMPLEMENTO"), QStringLiteral("COMPLEMENTO")),
                P(QStringLiteral("CLI_BAIRRO"), QStringLiteral("BAIRRO")),
                P(QStringLiteral("CLI_CIDADE"), QStringLiteral("CIDADE")),
                P(QStringLiteral("CLI_UF"), QStringLiteral("UF")),
                P(QStringLiteral("CLI_CEP"), QStringLiteral("CEP")),
                P(QStringLiteral("CLI_TELEFONE"), QStringLiteral("TELEFONE")),
                P(QStringLiteral("CLI_CELULAR"), QStringLiteral("CELULAR"))};
    // BANCO, AGENCIA and CONTA are exported although the printed block leaves them out.
    if (l == Listing::Arquitetos)
        return {P(QStringLiteral("CODIGO"), QStringLiteral("CODIGO")),
                P(QStringLiteral("DESCRICAO"), QStringLiteral("NOME")),
                P(QStringLiteral("ENDERECO"), QStringLiteral("ENDEREÇO")),
                P(QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO")),
                P(QStringLiteral("CIDADE"), QStringLiteral("CIDADE")),
                P(QStringLiteral("UF"), QStringLiteral("UF")),
                P(QStringLiteral("CEP"), QStringLiteral("CEP")),
                P(QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE")),
                P(QStringLiteral("CELULAR"), QStringLiteral("CELULAR")),
                P(QStringLiteral("EMAIL"), QStringLiteral("EMAIL")),
                P(QStringLiteral("BANCO"), QStringLiteral("BANCO")),
                P(QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA")),
                P(QStringLiteral("CONTA"), QStringLiteral("CONTA")),
                P(QStringLiteral("CPF"), QStringLiteral("CPF"))};
    return {};
}

// The header is fixed here, while the detail labels start empty and get their text row by row. The
// detail band is given the address of rows_ and the handler captures this, so the report must stay
// alive and in place until printing is over.
ListingReport::ListingReport(Listing l, const QVector<QVariantMap>& rows, const CompanyLines& company)
    : listing_(l), rows_(rows)
{
    const ListingSpec& spec = listingSpec(l);
    title = spec.reportTitle;
    page = PageSetup::a4();
    Band* head = addBand(BandKind::PageHeader, mm(18));
    head->addLabel(QRectF(0, 0, mm(130), mm(6)), company.nome, reportFont(12, true))->name = QStringLiteral("empresa");
    // Only the suppliers' entry turns this off; the corner then stays blank and nothing else
    // moves.
    if (spec.pageNumber) {
        head->addLabel(QRectF(mm(160), 0, mm(12), mm(5)), QStringLiteral("Pag.:"), reportFont(9));
        head->add<SysData>(QRectF(mm(172), 0, mm(18), mm(5)), SysData::Kind::PageNumber)->name =
            QStringLiteral("pagina");
    }
    head->addLabel(QRectF(0, mm(8), mm(120), mm(7)), spec.reportTitle, reportFont(12, true))->name =
        QStringLiteral("titulo");
    head->add<SysData>(QRectF(mm(140), mm(8), mm(25), mm(5)), SysData::Kind::Date)->name = QStringLiteral("data");
    head->add<SysData>(QRectF(mm(166), mm(8), mm(24), mm(5)), SysData::Kind::Time)->name = QStringLiteral("hora");
    head->addLine(QRectF(0, mm(16), mm(190), 1));

    // A block is as tall as its longest kind of row; every line holds up to
    // three caption/text pairs, side by side.
    int lines = 0;
    // Either branch gives the same count, so a report without rows still gets a properly sized
    // band.
    if (!rows.isEmpty())
        lines = int(listingBlock(l, rows.front()).size());
    else
        lines = int(listingBlock(l, {}).size());
    // Clients have 5 lines, which makes 4.6 * 5 + 3 = 26 mm; employees have 8, which makes 39.8
    // mm. Part of the extra 3 mm is the 1 mm above the first line, the rest separates one block
    // from the next.
    Band* d = setDetail(&rows_, mm(4.6 * lines + 3));
    // These hold pointers to the band's labels, by line and slot. The handler below captures
    // copies, as the local vectors are gone by the time it runs.
    QVector<QVector<Label*>> captions(lines), values(lines);
    // Left edges of the three slots in millimetres. A text starts 25 mm after its caption, so at
    // 25, 120 and 170.
    static constexpr double kPairX[3] = {0, 95, 145};
    for (int i = 0; i < lines; ++i)
        for (int p = 0; p < 3; ++p) {
            const double x = kPairX[p];
            // All three slots are created on each line, even where a listing uses one, because the
            // handler only changes labels and never adds them.
            auto* c = d->addLabel(QRectF(mm(x), mm(4.6 * i + 1), mm(30), mm(4.5)), QString(), reportFont(8, true));
            auto* v =
                d->addLabel(QRectF(mm(x + 25), mm(4.6 * i + 1), mm(190 - x - 25), mm(4.5)), QString(), reportFont(8));
            // A long name or address stops where the next caption of its
            // line starts, or at the margin.
            v->overflow = Label::Overflow::Cut;
            // Both numbers count from zero: the second pair of the first line is L0C1 and L0V1.
            c->name = QStringLiteral("L%1C%2").arg(i).arg(p);
            v->name = QStringLiteral("L%1V%2").arg(i).arg(p);
            captions[i] << c;
            values[i] << v;
        }
    // The same labels serve every row, so each run writes all of them, blanks included; a skipped
    // slot would keep the text of the row before.
    d->beforePrint = [this, captions, values](Band&, bool&) {
        const QVector<BlockLine> block = listingBlock(listing_, rows_.allRows().value(rows_.currentRow()));
        for (int i = 0; i < captions.size(); ++i)
            for (int p = 0; p < 3; ++p) {
                const bool has = i < block.size() && p < block[i].size();
                captions[i][p]->caption = has ? block[i][p].first : QString();
                values[i][p]->caption = has ? block[i][p].second : QString();
                // A text followed by another pair ends 1 mm before that pair's caption, at 94 or
                // 144 mm; the last one of a line runs to 190. In the third slot this is false as
                // long as lines have at most three pairs, which keeps p + 1 inside kPairX.
                const bool next = i < block.size() && p + 1 < block[i].size();
                // setRight moves the right edge and leaves the left one, and the position is
                // absolute, so repeating it for each row does not add up.
                values[i][p]->rect.setRight(mm(next ? kPairX[p + 1] - 1 : 190));
            }
    };
}

}  // namespace registers
