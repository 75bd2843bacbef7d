/*
 * Lays out the employee's record card in the constructor, from a single row copied out of the data
 * set. A page header carries the title and date; below it, three tables of caption and column
 * pairs are run through two small lambdas that share a current band and a vertical position. The
 * detail is split in two bands at FILHOS, whose height is known only when printed.
 */
#include "registers/people/U_Printfun.h"

#include "kit/db/DataSet.h"
#include "kit/report/Units.h"

namespace registers {

using namespace kit::report;

namespace {

// A caption and the column printed after it.
struct CardLine {
    // Captions hold accented letters and are decoded as UTF-8; column names are plain ASCII and
    // read as Latin-1.
    const char* caption;
    const char* field;
};

}  // namespace

TF_Printfun::TF_Printfun(const kit::db::DataSet& f)
{
    title = QStringLiteral("Ficha Cadastral do Funcionario");
    page = PageSetup::a4();

    // The printed fields keep a pointer to row_, so it has to be a member that lives as long as
    // the report. It is filled with the current record only.
    row_.setRows({rowOf(f, f.recNo())});

    QFont bold = reportFont();
    bold.setBold(true);
    // Copied after setBold, so the title font is bold as well as 4 points larger.
    QFont big = bold;
    big.setPointSizeF(big.pointSizeF() + 4);

    Band* header = addBand(BandKind::PageHeader, mm(14));
    header->addLabel(QRectF(0, 0, mm(140), mm(8)), QStringLiteral("Ficha Cadastral do Funcionário"), big);
    header->addLabel(QRectF(mm(150), mm(1), mm(12), mm(5)), QStringLiteral("Data:"));
    header->add<SysData>(QRectF(mm(163), mm(1), mm(27), mm(5)), SysData::Kind::Date);
    header->addLine(QRectF(0, mm(12), mm(190), 0));

    const CardLine top[] = {{"Código:", "CODIGO"},
                            {"Data de Admissão:", "DTADM"},
                            {"Data de Demissão:", "DTDEM"},
                            {"Nome:", "NOME"},
                            {"Função:", "FUNCAO"}};
    const CardLine pessoais[] = {{"Endereço:", "ENDERECO"},
                                 {"Bairro:", "BAIRRO"},
                                 {"Cidade:", "CIDADE"},
                                 {"CEP:", "CEP"},
                                 {"UF:", "UF"},
                                 {"Dt. Nasc.:", "DTNASC"},
                                 {"Telefone:", "TELEFONE"},
                                 {"Estado Civil:", "EST_CIVIL"},
                                 {"Cônjuge:", "CONJUGE"},
                                 {"Nº Dependentes:", "N_DEPEND"},
                                 {"Filhos:", "FILHOS"},
                                 {"Pai:", "PAI"},
                                 {"Mãe:", "MAE"},
                                 {"CPF:", "CPF"},
                                 {"RG:", "RG"},
                                 {"Carteira de Trabalho:", "CART_TRAB"},
                                 {"Título de Eleitor:", "TIT_ELEITOR"}};
    const CardLine complemento[] = {{"Celular:", "CELULAR"},
                                    {"E-Mail:", "EMAIL"},
                                    {"Ultima Empresa em que Trabalhou:", "EMPRESA_ULT_EMPREGO"},
                                    {"Telefone da Empresa:", "TELEFONE_ULT_EMPREGO"},
                                    {"Proprietário da Empresa:", "PROPRIETARIO"},
                                    {"Data de Admissão no Ultimo Emprego:", "DATA_ADM_ULT_EMPREGO"},
                                    {"Data de Demissão no Ultimo Emprego:", "DATA_DEM_ULT_EMPREGO"}};

    // The card's lines one under the other, down to the children; the
    // children's names are a memo that grows with its lines, so the lines
    // after it stand in a band of their own that follows it down, each
    // caption beside its value.
    Band* band = setDetail(&row_, mm(5));
    double y = 0;
    const double step = mm(5.5);
    // The blank left between two lines: 5.5 mm pitch less 5 mm of text, so 0.5 mm.
    const double gap = step - mm(5);
    // Captures band and y by reference: once the FILHOS branch changes them, later lines and
    // headings land in the child band.
    auto put = [&](const CardLine& l) {
        band->addLabel(QRectF(0, y, mm(70), mm(5)), QString::fromUtf8(l.caption));
        auto* value = band->add<DataText>(QRectF(mm(72), y, mm(118), mm(5)), &row_, QLatin1String(l.field));
        value->name = QLatin1String(l.field);
        value->font = bold;
        if (QLatin1String(l.field) == QLatin1String("FILHOS")) {
            value->wordWrap = true;
            value->autoSize = false;
            value->autoStretch = true;
            // The band ends flush with the FILHOS line. Five top lines, a heading and ten personal
            // lines put y at 90 mm, so the height is 95 mm. The child band then starts at 0.5 mm,
            // which keeps the usual blank between lines.
            band->height = y + mm(5);
            band = band->addChild(0);
            y = gap;
            return;
        }
        y += step;
    };
    auto heading = [&](const QString& text) {
        // 2 mm more than the normal blank sets a heading apart from the lines above it.
        y += mm(2);
        band->addLabel(QRectF(0, y, mm(100), mm(6)), text, bold);
        y += step;
    };
    for (const CardLine& l : top)
        put(l);
    heading(QStringLiteral("Dados Pessoais:"));
    for (const CardLine& l : pessoais)
        put(l);
    heading(QStringLiteral("Complemento:"));
    for (const CardLine& l : complemento)
        put(l);
    // By now band is the child, as the first band got its height at FILHOS. Six personal lines, a
    // heading and seven more lines bring y from 0.5 to 79.5 mm.
    band->height = y;
}

}  // namespace registers
