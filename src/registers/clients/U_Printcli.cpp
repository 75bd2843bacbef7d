/*
 * Lays out two A4 sheets about one client and supplies the company lines and the dated place line
 * they use. Each sheet wraps the client's values in a one-row source, builds a page header, then
 * fills a single detail band through a small writer that keeps a running vertical position. Client
 * values are bound by column name to that source, while company, seller and date are turned into
 * fixed label texts during construction. Positions are in millimetres, so the order of the
 * writer's calls is the order on paper.
 */
#include "registers/clients/U_Printcli.h"

#include "access/CompanyRecord.h"
#include "kit/report/Units.h"

#include <iterator>
#include <tuple>

namespace registers {

using namespace kit::report;

namespace {

// Writes a sheet's detail band from the top down, a line at a time.
class SheetWriter {
public:
    using Pairs = std::initializer_list<std::tuple<double, QString, QString>>;

    // `gapMm`: the room of a caption before its column.
    SheetWriter(Band* band, RowSource* rows, double gapMm) : band_(band), rows_(rows), gap_(gapMm) {}

    // Captions and, after each, its column in bold, side by side at their x
    // (mm). A column runs to the next caption of its line, the last one to
    // the margin: a long name prints smaller there, and only then is cut,
    // never printed over the next.
    void line(Pairs pairs)
    {
        for (auto it = pairs.begin(); it != pairs.end(); ++it) {
            const auto& [x, caption, field] = *it;
            // Keeps 1 mm clear before the next caption. With captions at 0, 65 and 125 and a gap
            // of 28, the first value runs from 28 to 64 (36 mm wide) and the last from 153 to 190
            // (37 mm). Captions must be given from left to right and further apart than the gap
            // plus 1 mm, or the width drops to zero or below.
            const double right = std::next(it) != pairs.end() ? std::get<0>(*std::next(it)) - 1 : kRightMm;
            const double width = right - x - gap_;
            band_->addLabel(QRectF(mm(x), mm(y), mm(gap_), mm(4.5)), caption, reportFont(9));
            auto* value = band_->add<DataText>(QRectF(mm(x + gap_), mm(y), mm(width), mm(4.5)), rows_, field);
            value->font = reportFont(9, true);
            value->name = field;
        }
        // The row is 4.5 mm high, so this step leaves 1.5 mm of space below it.
        y += 6;
    }
    // A bold heading over what follows.
    void heading(const QString& text, double widthMm)
    {
        band_->addLabel(QRectF(0, mm(y), mm(widthMm), mm(5)), text, reportFont(10, true));
        y += 6;
    }

    // Public because the billing sheet also moves it by hand, between calls, for its free text and
    // wider spaces.
    double y = 2;  // mm from the band's top

private:
    static constexpr double kRightMm = 190;  // the A4 sheet's printable width

    // The writer deletes neither pointer, and the values it adds are given the row source, so that
    // source has to outlive the writer.
    Band* band_;
    RowSource* rows_;
    double gap_;
};

// Indexed from zero, so a QDate month needs 1 taken off: March, month 3, is entry 2.
const QStringList kMonths = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                             QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                             QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                             QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

}  // namespace

// Returns four empty texts when the company query is not open or has no row, so the sheets still
// print, with bare captions. The texts are taken out before the local record goes out of scope.
CompanyLines readCompany(kit::db::Database& db)
{
    admin::CompanyRecord company(db);
    company.open();
    auto& row = company.Qy_Empresa;
    if (!row.isActive() || row.isEmpty())
        return {};
    return {row.field(QStringLiteral("NOME")).asString(), row.field(QStringLiteral("CNPJ")).asString(),
            row.field(QStringLiteral("CIDADE")).asString(), row.field(QStringLiteral("ESTADO")).asString()};
}

// An empty company leaves only the punctuation in front of the day: "-,  5 de Março de 2024". An
// invalid date does not fail either: its month is 0, the lookup at -1 gives an empty name, and day
// and year print as 0.
QString placeAndDate(const CompanyLines& company, const QDate& day)
{
    return company.cidade + u'-' + company.estado + QStringLiteral(",  ") + QString::number(day.day()) +
           QStringLiteral(" de ") + kMonths.value(day.month() - 1) + QStringLiteral(" de ") +
           QString::number(day.year());
}

// The band and its values get a pointer to rows_, which is a member so that the row lives as long
// as the report does.
TF_Printcli::TF_Printcli(const QVariantMap& client) : rows_({client})
{
    title = QStringLiteral("Impressão da Ficha Cadastral do Cliente");
    page = PageSetup::a4();
    Band* head = addBand(BandKind::PageHeader, mm(14));
    head->addLabel(QRectF(0, mm(2), mm(120), mm(7)), QStringLiteral("Ficha Cadastral do Cliente"),
                   reportFont(14, true));
    head->addLabel(QRectF(mm(150), mm(4), mm(12), mm(5)), QStringLiteral("Data:"), reportFont(9));
    // Starts where the 12 mm caption ends and closes at 190 mm, the same right margin the detail
    // lines use.
    head->add<SysData>(QRectF(mm(162), mm(4), mm(28), mm(5)), SysData::Kind::Date)->font = reportFont(9, true);

    // The 15 lines and 2 headings below advance 6 mm each from a start of 2, so the writer ends at
    // 104 mm of the 150 available. Count any added line against that height.
    SheetWriter w(setDetail(&rows_, mm(150)), &rows_, 28);
    w.line({{0, QStringLiteral("Número:"), QStringLiteral("CLI_NUMERO")},
            {65, QStringLiteral("Pessoa:"), QStringLiteral("CLI_TIPO")},
            {125, QStringLiteral("Data"), QStringLiteral("CLI_DATA_CADASTRO")}});
    w.line({{0, QStringLiteral("Vendedor:"), QStringLiteral("CLI_VENDEDOR")}});
    // Alone on its line, the name gets everything from 28 to 190 mm, 162 mm wide.
    w.line({{0, QStringLiteral("Nome:"), QStringLiteral("CLI_NOME")}});
    w.line({{0, QStringLiteral("CPF/CNPJ:"), QStringLiteral("CLI_CPF")},
            {65, QStringLiteral("INSC/RG:"), QStringLiteral("CLI_RG")},
            {125, QStringLiteral("DT. EXP.:"), QStringLiteral("CLI_DATA_EXP")}});
    w.line({{0, QStringLiteral("COMP.:"), QStringLiteral("CLI_COMPLEMENTO")},
            {65, QStringLiteral("Data Nasc.:"), QStringLiteral("CLI_DATA_NASC")}});
    w.line({{0, QStringLiteral("Cidade Nasc.:"), QStringLiteral("CLI_LOCAL_NASC")},
            {65, QStringLiteral("Nacionalidade:"), QStringLiteral("CLI_NACIONALIDADE")}});
    w.heading(QStringLiteral("Endereço do Cliente"), 80);
    // Leaving out a caption at 65 lets the street run from 28 to 124 mm, 96 mm instead of 36.
    w.line({{0, QStringLiteral("Rua/Av"), QStringLiteral("CLI_ENDERECO")},
            {125, QStringLiteral("Num.:"), QStringLiteral("CLI_NUM")}});
    w.line({{0, QStringLiteral("Bairro:"), QStringLiteral("CLI_BAIRRO")},
            {65, QStringLiteral("Cidade:"), QStringLiteral("CLI_CIDADE")},
            {125, QStringLiteral("UF.:"), QStringLiteral("CLI_UF")}});
    w.line({{0, QStringLiteral("CEP:"), QStringLiteral("CLI_CEP")},
            {65, QStringLiteral("Cod.Mun."), QStringLiteral("CLI_CODMUN")}});
    w.line({{0, QStringLiteral("Fone:"), QStringLiteral("CLI_TELEFONE")},
            {65, QStringLiteral("Fax:"), QStringLiteral("CLI_FAX")},
            {125, QStringLiteral("Celular:"), QStringLiteral("CLI_CELULAR")}});
    w.line({{0, QStringLiteral("Contato:"), QStringLiteral("CLI_CONTATO")},
            {65, QStringLiteral("E-mail:"), QStringLiteral("CLI_EMAIL")}});
    w.heading(QStringLiteral("Endereço de Cobrança"), 80);
    w.line({{0, QStringLiteral("Rua/Av"), QStringLiteral("CLI_END_COB")},
            {125, QStringLiteral("Num.:"), QStringLiteral("CLI_NUM")}});
    w.line({{0, QStringLiteral("Bairro:"), QStringLiteral("CLI_BAIRRO_COB")},
            {65, QStringLiteral("Cidade:"), QStringLiteral("CLI_CIDADE_COB")},
            {125, QStringLiteral("UF.:"), QStringLiteral("CLI_UF_COB")}});
    w.line({{0, QStringLiteral("CEP:"), QStringLiteral("CLI_CEP_COB")}});
    w.line({{0, QStringLiteral("Obs:-"), QStringLiteral("CLI_REFERENCIA")}});
}

// Company, seller and date are written into labels here, so changing them later does not alter a
// sheet already built. An empty company record still gives the header its captions.
TF_Dfaturamento::TF_Dfaturamento(const QVariantMap& client, const CompanyLines& company, const QString& seller,
                                 const QDate& today)
    : rows_({client})
{
    title = QStringLiteral("Dados Para Faturamento:");
    page = PageSetup::a4();
    Band* head = addBand(BandKind::PageHeader, mm(24));
    // A long company name stops before its CNPJ.
    head->addLabel(QRectF(0, mm(2), mm(129), mm(5)), QStringLiteral("Razão Social: ") + company.nome,
                   reportFont(10, true))
        ->overflow = Label::Overflow::Cut;
    head->addLabel(QRectF(mm(130), mm(2), mm(60), mm(5)), QStringLiteral("CNPJ: ") + company.cnpj, reportFont(10, true))
        ->overflow = Label::Overflow::Cut;
    head->addLabel(QRectF(0, mm(12), mm(190), mm(7)), QStringLiteral("FICHA CADASTRAL PARA FATURAMENTO EM CARTEIRA"),
                   reportFont(13, true));

    // The writer's last row starts at 154 mm and ends at 159, well inside these 230 mm; new
    // conditions or lines use up the difference.
    Band* d = setDetail(&rows_, mm(230));
    SheetWriter w(d, &rows_, 22);
    // A reference, not a copy: the hand-placed labels below and the writer's own lines must
    // advance the same position, or they would print over each other.
    double& y = w.y;
    auto heading = [&](const QString& text) { w.heading(text, 190); };
    heading(QStringLiteral("DADOS DO CLIENTE:"));
    w.line({{0, QStringLiteral("Código:"), QStringLiteral("CLI_NUMERO")},
            {65, QStringLiteral("Nome:"), QStringLiteral("CLI_NOME")}});
    w.line({{0, QStringLiteral("CPF:"), QStringLiteral("CLI_CPF")},
            {65, QStringLiteral("RG.:"), QStringLiteral("CLI_RG")}});
    w.line({{0, QStringLiteral("Celular:"), QStringLiteral("CLI_CELULAR")},
            {65, QStringLiteral("Fone:"), QStringLiteral("CLI_TELEFONE")},
            {125, QStringLiteral("Fone Com.:"), QStringLiteral("CLI_FAX")}});
    w.line({{0, QStringLiteral("E-Mail:"), QStringLiteral("CLI_EMAIL")}});
    heading(QStringLiteral("ENDEREÇO DE COBRANÇA:"));
    w.line({{0, QStringLiteral("Endereço:"), QStringLiteral("CLI_END_COB")}});
    w.line({{0, QStringLiteral("Bairro:"), QStringLiteral("CLI_BAIRRO_COB")},
            {65, QStringLiteral("Município:"), QStringLiteral("CLI_CIDADE_COB")},
            {125, QStringLiteral("UF:"), QStringLiteral("CLI_UF")}});
    w.line({{0, QStringLiteral("CEP:"), QStringLiteral("CLI_CEP_COB")},
            {65, QStringLiteral("Fone:"), QStringLiteral("CLI_TELEFONE")}});
    heading(QStringLiteral("CONDIÇÕES PARA FATURAMENTO EM CARTEIRA:"));
    const QStringList conditions = {
        QStringLiteral("As compras faturadas em carteira para o cliente cadastrado vencem em até 15 dias."),
        QStringLiteral("Após este prazo serão emitidos boletos bancários,"),
        QStringLiteral("com as despesas de cobrança por conta do cliente."),
        QStringLiteral("Débitos não quitados suspendem o crédito do cliente."),
        QStringLiteral("O cliente deverá manter o seu cadastro sempre atualizado.")};
    // Placed directly because these sentences have no caption or column and need the full width.
    // They step 5 mm rather than 6, so the five take 25 mm, from 62 to 87.
    for (const QString& c : conditions) {
        d->addLabel(QRectF(0, mm(y), mm(190), mm(4.5)), c, reportFont(9));
        y += 5;
    }
    y += 2;
    heading(QStringLiteral("PESSOAS AUTORIZADAS A COMPRAR"));
    // For i = 1 the columns are CONTATO1, C1_CARGO and C1_FONE. With the gap of 22 the name gets
    // 72 mm (95 - 1 - 22), the post 32 and the telephone 18.
    for (int i = 1; i <= 3; ++i)
        w.line({{0, QStringLiteral("Nome"), QStringLiteral("CONTATO%1").arg(i)},
                {95, QStringLiteral("Cargo:"), QStringLiteral("C%1_CARGO").arg(i)},
                {150, QStringLiteral("Fone:"), QStringLiteral("C%1_FONE").arg(i)}});
    y += 2;
    // One sentence split by hand over two labels, so a change to its wording means choosing the
    // break again.
    d->addLabel(
        QRectF(0, mm(y), mm(190), mm(5)),
        QStringLiteral("Para suspender esta autorização o cliente deverá faze-lo por escrito e solicitar impressão"),
        reportFont(9, true));
    y += 5;
    d->addLabel(QRectF(0, mm(y), mm(190), mm(5)), QStringLiteral("de uma nova ficha de cadastro."),
                reportFont(9, true));
    y += 8;
    d->addLabel(
        QRectF(0, mm(y), mm(190), mm(5)),
        QStringLiteral("Declaro ter lido, estar ciênte e de acordo com as condições para faturamento em carteira."),
        reportFont(9));
    y += 10;
    d->addLabel(QRectF(0, mm(y), mm(190), mm(5)), placeAndDate(company, today), reportFont(9))->name =
        QStringLiteral("placeAndDate");
    // Moves from 138 to 154 mm, which leaves 11 mm blank between the date line and the two names.
    y += 16;
    // Shares its line with the seller: this one ends at 100 mm and the seller's label starts at
    // 110.
    d->add<DataText>(QRectF(0, mm(y), mm(100), mm(5)), &rows_, QStringLiteral("CLI_NOME"))->font = reportFont(9, true);
    // A long seller's name stops at the margin.
    d->addLabel(QRectF(mm(110), mm(y), mm(80), mm(5)), QStringLiteral("Vendedor: ") + seller, reportFont(9))->overflow =
        Label::Overflow::Cut;
}

}  // namespace registers
