/*
 * Draws measurement bookings in two forms: MeasurementSheet gives each booking a full page in one
 * of several models, and MeasurementRoll sets them one under another in a compact block. The
 * model's name picks the fields, the checklist and the extra parts, and the constructor places
 * them down the page with a running height y. Most values are bound to columns of rows_ and follow
 * the current row by themselves. What needs a decision per booking is written by the before-print
 * handlers, through label pointers that stay null where a model lacks the part.
 */
#include "operations/measurement/MeasurementSheets.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

#include <algorithm>

namespace operations::measurement {

using namespace kit::report;

namespace {

// Only a QDateTime is turned into a formatted date; other values print as their plain text.
QString sheetValue(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return kit::text::formatDate(v.toDateTime().date());
    return v.toString();
}

// Dates of a booking print as dates, without their time.
QString formatOf(const char* field)
{
    // The prefix is the whole test: DTMARC, DTANOT and DTMEDI get the date format, and a column
    // added later under a name starting with DT would get it too. Other columns get an empty
    // format.
    return QLatin1String(field).startsWith(QLatin1String("DT")) ? QStringLiteral("dd/MM/yyyy") : QString();
}

// Captions hold accented UTF-8 text and must be decoded with fromUtf8. Field names are plain
// ASCII, so QLatin1String is enough for them.
struct SheetField {
    const char* caption;
    const char* field;
};

// The booking block of a sheet (the captions of each model).
QVector<SheetField> sheetFields(const QString& name)
{
    // The order of the entries is the order on paper, one line each. A further entry pushes
    // everything below it down by 5.5 mm, within a detail band of fixed height.
    if (name == QLatin1String("TF_Impmed4"))
        return {{"Data Medição:", "DTMARC"}, {"Data Marcação", "DTANOT"}, {"Vendedor:", "NOMVEN"},
                {"Medidor:", "NOMEDI"},      {"Cliente:", "NOMCLI"},      {"Fone:", "FONE"},
                {"Endereço:", "ENDERECO"},   {"Compl.:", "COMPLEMENTO"},  {"Bairro:", "BAIRRO"},
                {"Cidade:", "CIDADE"},       {"Celular:", "CELULAR"},     {"Projeto", "MOTMED"},
                {"Medição:", "DTMEDI"},      {"Encerramento:", "DTMEDI"}, {"Observação:", "OBS"},
                {"Pedido", "REFERENCIA"}};
    if (name == QLatin1String("TF_Impmed6"))
        return {{"Dt. Medição:", "DTMARC"}, {"Dt. Marcação:", "DTANOT"}, {"Vendedor:", "NOMVEN"},
                {"Medidor:", "NOMEDI"},     {"Cliente:", "NOMCLI"},      {"Fone:", "FONE"},
                {"Endereço:", "ENDERECO"},  {"Compl.:", "COMPLEMENTO"},  {"Bairro:", "BAIRRO"},
                {"Cidade:", "CIDADE"},      {"Celular:", "CELULAR"},     {"Medição:", "DTMEDI"},
                {"Observação:", "OBS"},     {"Pedido:", "ORCPED"},       {"Encerramento:", "DTMEDI"}};
    // Any name not matched above gets this block: TF_Impmed1, TF_Impmed3 and the street sheet
    // share it, and MeasurementRoll asks for it by the first of these names.
    return {{"Previsão:", "DTMARC"}, {"Anotação:", "DTANOT"},     {"Vendedor:", "NOMVEN"},   {"Medidor:", "NOMEDI"},
            {"Cliente:", "NOMCLI"},  {"Fone:", "FONE"},           {"Endereço:", "ENDERECO"}, {"Compl.:", "COMPLEMENTO"},
            {"Bairro:", "BAIRRO"},   {"Cidade:", "CIDADE"},       {"Celular:", "CELULAR"},   {"Informação:", "MOTMED"},
            {"Medição:", "DTMEDI"},  {"Encerramento:", "DTMEDI"}, {"Observação:", "OBS"},    {"P.Ref.:", "REFERENCIA"}};
}

const QString kSimNao = QStringLiteral("  ( ) Sim  ( ) Não");

QStringList checklist(const QString& name)
{
    // The yes/no questions, each with its two boxes.
    QStringList questions;
    // These eight questions close every checklist except that of TF_Impmed6, which returns its own
    // lines alone.
    for (const char* q : {"Tem projeto?", "Projeto encontra-se na obra?", "Tem armário?", "Armário está em execução?",
                          "As cubas estão na obra?", "Escada está requadrada?", "O piso está colocado?", "Tem molde?"})
        questions << QString::fromUtf8(q) + kSimNao;
    // Six lines of its own plus the eight questions make 14. The two adjacent literals of the
    // material line join into one entry; a comma between them would split it in two.
    if (name == QLatin1String("TF_Impmed3"))
        return QStringList{"Tipo de Montagem:  ( ) Contratada  ( ) Cliente",
                           QStringLiteral("Existe Móvel no Local:") + kSimNao,
                           "Furo de Torneira:  ( ) Parede  ( ) Monocomando  ( ) Misturador  ( ) Água Fria",
                           "Tipo de Cuba:  Cuba ( ) Da Empresa  ( ) Do Cliente",
                           "Material Para Montagem:  ( ) Cantoneira ( ) Argamassa ( ) Rejunte ( ) Silicone ( ) Massa "
                           "Plástica ( ) Cimento ( ) Gesso ( ) Parafuso ( ) Bucha",
                           "Entrega: ____/____/______"} +
               questions;
    if (name == QLatin1String("TF_Impmed4"))
        return QStringList{"Tipo de Montagem:  ( ) C/ Colocação  ( ) S/Colocação",
                           QStringLiteral("Existe Móvel no Local:") + kSimNao,
                           "Mão Francesa ( ) Sim ( ) Não  Qtde:",
                           "Cantoneira ( ) Sim ( ) Não  Qtde:",
                           "Furo de Torneira:  ( ) Parede  ( ) Monocomando  ( ) Misturador  ( ) Água Fria",
                           "Material  ( ) 2Cm  ( ) 3Cm  ( ) Molde",
                           "Acabamento:",
                           "( ) Somente p/ Orçamento  ( ) P/ Corte"} +
               questions;
    // Lines that begin with spaces continue the heading above them, so their order has to be kept.
    if (name == QLatin1String("TF_Impmed6"))
        return {"Material",
                "LOCAL PARA CORTE",
                "HORÁRIO PORTÁRIA",
                "ELEVADORES",
                "HIDRAÚLICA:  FURO NO ESPELHO  FURO BANCADA",
                "            DIÂMETRO  PLANTA",
                "ELÉTRICA:  TOMADAS",
                "CUBA:  DA EMPRESA  CLIENTE - NA OBRA",
                "       CLIENTE - NA EMPRESA  CLIENTE - MOLDE",
                "       MODELO  APOIO  EMBUTIR  SOBREPOR",
                "       VÃO LIVRE  EIXO",
                "COLOCAÇÃO:  SOBRE BALCÃO  CALÇO / VIRADA",
                "            MÃO FRANCESA  CANTONEIRA  ESPELHO",
                "            ACABAMENTO  ALTURA PRONTO  ÁREA SECA",
                "            ÁREA ÚMIDA  ESQUADREJAMENTO",
                "            NIVELAMENTO  ALVENÁRIA  GESSO ACARTONADO",
                "FOGÃO:  MODELO  EIXO  NICHO"};
    // The default list, used by TF_Impmed1 and the street sheet: eight lines plus the eight
    // questions, 16 in all.
    return QStringList{"Tipo de Montagem:  ( ) Contratada  ( ) Cliente",
                       QStringLiteral("Existe Móvel no Local:") + kSimNao,
                       "Grapa:  Qtde:",
                       "Furo de Torneira:  ( ) Parede  ( ) Monocomando  ( ) Misturador  ( ) Água Fria",
                       "Tipo de Cuba:",
                       "Cliente:",
                       "Perfil de Acabamento:",
                       "Entrega: ____/____/______"} +
           questions;
}

}  // namespace

// Runs once per report, not per booking: it fixes positions and bindings, while the values come at
// print time. y is the top of the next free line, so the order of the blocks below is their order
// on the page.
MeasurementSheet::MeasurementSheet(const QString& name, const SheetData& data)
    : name_(name), data_(data), rows_(data.bookings)
{
    page = PageSetup::a4();
    const bool street = name == QLatin1String("TF_Impmedr1");
    const bool withLogo = name == QLatin1String("TF_Impmed4") || name == QLatin1String("TF_Impmed6");
    const QString heading = name == QLatin1String("TF_Impmed4") ? QStringLiteral("AGENDA DE MÉDIÇÃO")
                            : name == QLatin1String("TF_Impmed6")
                                ? QStringLiteral("AGENDA DE MEDIÇÃO")
                                : (street ? QStringLiteral("AGENDA DE MEDIÇÃO / PREVISÃO (RUA)")
                                          : QStringLiteral("AGENDA DE MEDIÇÃO / PREVISÃO"));
    title = heading;

    Band* header = addBand(BandKind::PageHeader, mm(24), QStringLiteral("QRBand1"));
    // The logo takes the place of the company name; a sheet shows one or the other.
    if (withLogo) {
        Image* logo = header->add<Image>(QRectF(0, 0, mm(40), mm(20)));
        logo->loadData(data_.logo);
    } else {
        header->addLabel(QRectF(0, 0, mm(120), mm(6)), data_.companyName, reportFont(12, true));
    }
    Label* t = header->addLabel(QRectF(mm(45), mm(7), mm(120), mm(6)), heading, reportFont(12, true));
    t->name = QStringLiteral("QRLabelTitulo");
    Label* period = header->addLabel(QRectF(mm(45), mm(14), mm(100), mm(5)),
                                     QStringLiteral("Período: ") + data_.from + QStringLiteral("  Até  ") + data_.to);
    period->name = QStringLiteral("QRLabelPeriodo");
    // Left empty here, because the number depends on the booking; both before-print handlers write
    // it.
    numero_ = header->addLabel(QRectF(mm(150), mm(0), mm(40), mm(5)), {});
    numero_->name = QStringLiteral("QRLabelNReg");
    header->add<SysData>(QRectF(mm(150), mm(6), mm(40), mm(5)), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    header->add<SysData>(QRectF(mm(150), mm(12), mm(40), mm(5)), SysData::Kind::Date, QStringLiteral("Data: "));
    header->onBeforePrint(this, &MeasurementSheet::headerBeforePrint);

    // Each booking fills a page of its own.
    Band* detail = setDetail(&rows_, mm(255), QStringLiteral("QRBand2"));
    // The fields stand inside the booking's frame, clear of its edges.
    constexpr double kInset = 1.5;  // mm
    // For TF_Impmed1 the 16 fields of 5.5 mm bring y from 1 to 89, and the marketing line to 94.5.
    double y = mm(1);
    for (const SheetField& f : sheetFields(name)) {
        detail->addLabel(QRectF(mm(kInset), y, mm(30 - kInset), mm(5)), QString::fromUtf8(f.caption),
                         reportFont(9, true));
        // Bound to rows_ by column name, so it prints the current booking without help from the
        // handler.
        DataText* v =
            detail->add<DataText>(QRectF(mm(31), y, mm(155), mm(5)), &rows_, QLatin1String(f.field), formatOf(f.field));
        v->name = QLatin1String(f.field);
        y += mm(5.5);
    }
    // architect_ is created only in this model. Elsewhere it stays null, which detailBeforePrint
    // tests before writing, and the line goes to the NOMCOL value instead.
    if (name == QLatin1String("TF_Impmed6")) {
        architect_ = detail->addLabel(QRectF(mm(kInset), y, mm(186 - kInset), mm(5)), {});
        architect_->name = QStringLiteral("QRLabelArquiteto");
        architect_->overflow = Label::Overflow::Cut;
        y += mm(5.5);
    } else {
        Label* mk = detail->addLabel(QRectF(mm(kInset), y, mm(30 - kInset), mm(5)), QStringLiteral("Marketing:"),
                                     reportFont(9, true));
        mk->name = QStringLiteral("QRLabelMarketingCaption");
        DataText* v = detail->add<DataText>(QRectF(mm(31), y, mm(100), mm(5)), &rows_, QStringLiteral("NOMCOL"));
        v->name = QStringLiteral("NOMCOL");
        y += mm(5.5);
    }
    // Drawn after the fields because its height is where they ended: with y at 94.5 the frame is
    // 95.5 mm high. Moved above the loop, it would not enclose them.
    detail->addFrame(QRectF(0, 0, mm(188), y + mm(1)));
    y += mm(3);
    // The scale sheet runs its checklist down the left side, the
    // complementary information to its right.
    const bool infoBeside = name == QLatin1String("TF_Impmed6");
    // Kept because y moves on through the checklist, while the memo beside it must start level
    // with the first line.
    const double listTop = y;
    // A checklist line is read whole, its boxes to tick included: a long one
    // prints smaller rather than past the paper.
    for (const QString& line : checklist(name)) {
        // 118 mm leaves a gap of 3 mm before the memo at 121; without a memo beside it the line
        // may take the full 188.
        detail->addLabel(QRectF(0, y, infoBeside ? mm(118) : mm(188), mm(5)), line)->overflow = Label::Overflow::Shrink;
        y += mm(5.5);
    }
    // TF_Impmed3 and TF_Impmed6 have no profile picture, so profile_ stays null there and the
    // handler skips it.
    const bool withProfile = name == QLatin1String("TF_Impmed1") || name == QLatin1String("TF_Impmed4") || street;
    if (withProfile) {
        // Placed upwards from the end of the checklist. In TF_Impmed1 the list ends at 185.5, so
        // the picture runs from 145.5 to 175.5 and its name starts at 176.5. A shorter list would
        // move both up with it.
        profile_ = detail->add<Image>(QRectF(mm(140), y - mm(40), mm(45), mm(30)));
        profile_->name = QStringLiteral("QRImagePerfil");
        DataText* perfil =
            detail->add<DataText>(QRectF(mm(140), y - mm(9), mm(45), mm(5)), &rows_, QStringLiteral("PERFIL"));
        perfil->name = QStringLiteral("PERFIL");
    }
    y += mm(2);
    if (infoBeside) {
        // The memo is as tall as the checklist beside it, and at least 40 mm. In TF_Impmed6 the
        // list starts at 92 and y stands at 187.5, which gives 95.5 mm; the signatures then start
        // 5 mm below the lower of the two.
        info_ = detail->add<Memo>(QRectF(mm(121), listTop, mm(67), std::max(mm(40), y - listTop)));
        y = std::max(y, listTop + mm(40)) + mm(5);
    } else {
        info_ = detail->add<Memo>(QRectF(0, y, mm(188), mm(40)));
        y += mm(45);
    }
    info_->name = QStringLiteral("OBS_C");
    detail->addLabel(QRectF(mm(100), y, mm(88), mm(5)),
                     name == QLatin1String("TF_Impmed6")
                         ? QStringLiteral("Medidor: ____________   Cliente: ____________")
                         : QStringLiteral("Cliente: ______________________________"));
    detail->onBeforePrint(this, &MeasurementSheet::detailBeforePrint);
}

// An empty list has no current row to read, so the caption then stays blank.
void MeasurementSheet::headerBeforePrint(Band&, bool&)
{
    if (rows_.rowCount() > 0)
        numero_->caption =
            QStringLiteral("N. Reg.: ") + sheetValue(rows_.value(rows_.currentRow(), QStringLiteral("CODIGO")));
}

// Writes the parts that cannot simply be bound to a column. The same labels serve every booking,
// so each value is set anew for each row, the empty case included; one left unset would show the
// previous booking's.
void MeasurementSheet::detailBeforePrint(Band&, bool&)
{
    const int r = rows_.currentRow();
    numero_->caption = QStringLiteral("N. Reg.: ") + sheetValue(rows_.value(r, QStringLiteral("CODIGO")));
    const QString info = rows_.value(r, QStringLiteral("OBS_C")).toString();
    // Splitting an empty text still gives one empty line, so it is enabled, not the number of
    // lines, that hides the memo.
    info_->enabled = !info.isEmpty();
    info_->lines = info.split(QLatin1Char('\n'));
    if (profile_) {
        // Cleared first, because a booking without a profile code loads nothing and would
        // otherwise print the picture of the one before.
        profile_->clear();
        const QVariant code = rows_.value(r, QStringLiteral("CODPER"));
        if (!code.isNull())
            profile_->loadData(data_.profiles.value(code.toInt()));
    }
    if (architect_) {
        const QVariant a = rows_.value(r, QStringLiteral("ARQUITETO"));
        // A null architect leaves the caption alone on the line, to be filled in by hand or left
        // blank. Otherwise the name and the telephone follow, with the dash between them even if
        // the telephone is empty.
        architect_->caption =
            QStringLiteral("Arquiteto: ") +
            (a.isNull() ? QString()
                        : a.toString() + QStringLiteral(" - ") + rows_.value(r, QStringLiteral("FONE_AR")).toString());
    }
}

// The compact form has no checklist, profile picture or signature line, and its header holds
// nothing that depends on the booking. The detail handler therefore has only the memo to fill.
MeasurementRoll::MeasurementRoll(bool street, const SheetData& data) : data_(data), rows_(data.bookings)
{
    page = PageSetup::a4();
    const QString heading =
        street ? QStringLiteral("AGENDA DE MEDIÇÃO / PREVISÃO (RUA)") : QStringLiteral("AGENDA DE MEDIÇÃO / PREVISÃO");
    title = heading;
    Band* header = addBand(BandKind::PageHeader, mm(18), QStringLiteral("QRBand1"));
    header->addLabel(QRectF(0, 0, mm(120), mm(6)), data_.companyName, reportFont(12, true));
    Label* t = header->addLabel(QRectF(0, mm(7), mm(120), mm(5)), heading, reportFont(11, true));
    t->name = QStringLiteral("QRLabelTitulo");
    header->addLabel(QRectF(0, mm(12), mm(100), mm(5)),
                     QStringLiteral("Período: ") + data_.from + QStringLiteral("  Até  ") + data_.to);
    header->add<SysData>(QRectF(mm(150), 0, mm(40), mm(5)), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    header->add<SysData>(QRectF(mm(150), mm(6), mm(40), mm(5)), SysData::Kind::Date, QStringLiteral("Data: "));

    Band* detail = setDetail(&rows_, mm(42), QStringLiteral("QRBand2"));
    double y = 0;
    int col = 0;
    // Fields go left, then right: the first at x = 0, the second at 95 on the same height, the
    // third back at 0 and 5 mm lower. The 16 fields make 8 rows, 40 mm. y moves only after a
    // right-hand field, so with an odd number of fields the memo would start on the last row.
    for (const SheetField& f : sheetFields(QStringLiteral("TF_Impmed1"))) {
        const double x = col == 0 ? 0 : mm(95);
        detail->addLabel(QRectF(x, y, mm(22), mm(4.5)), QString::fromUtf8(f.caption), reportFont(8, true));
        DataText* v = detail->add<DataText>(QRectF(x + mm(23), y, mm(70), mm(4.5)), &rows_, QLatin1String(f.field),
                                            formatOf(f.field));
        v->name = QLatin1String(f.field);
        if (col == 1)
            y += mm(5);
        col = 1 - col;
    }
    info_ = detail->add<Memo>(QRectF(0, y + mm(1), mm(188), mm(5)));
    info_->name = QStringLiteral("OBS_C");
    // The memo starts one line high and grows with its text, since the length differs from booking
    // to booking.
    info_->autoStretch = true;
    detail->onBeforePrint(this, &MeasurementRoll::detailBeforePrint);
}

void MeasurementRoll::detailBeforePrint(Band&, bool&)
{
    // Only a booking with complementary information prints it.
    const QString info = rows_.value(rows_.currentRow(), QStringLiteral("OBS_C")).toString();
    // Both properties are set for every row, because the memo is reused: a booking without
    // information must undo what the previous one left. The empty list avoids the single blank
    // line that split() gives for an empty text.
    info_->enabled = !info.isEmpty();
    info_->lines = info.isEmpty() ? QStringList() : info.split(QLatin1Char('\n'));
}

}  // namespace operations::measurement
