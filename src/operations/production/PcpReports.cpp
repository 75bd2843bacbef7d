/*
 * Reads the production plan's rows and lays out the reports printed from them. The query functions
 * return rows as variant maps; a report's constructor puts such rows in its own row source and
 * builds bands whose controls read it by column name, so a name must agree between the SQL, the
 * keys added in code and the layout. The worksheet and the postings list add a computed column
 * before the rows are handed over. The productivity report works out its amounts and totals while
 * printing, through hooks for the start, the detail rows and the summary. The other reports leave
 * that to bound controls.
 */
#include "operations/production/PcpReports.h"

#include "kit/export/Export.h"

#include "kit/db/Query.h"
#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/text/Format.h"

#include <QCoreApplication>
#include <QDir>
#include <tuple>

namespace operations::production {

using namespace kit::report;

// Moves whole hours out of the minutes one at a time: 150 takes two rounds and leaves 30, giving
// "02:30". The two digits are a minimum width and no limit, so 6000 minutes give "100:00".
QString hoursAndMinutes(int minutes)
{
    int hours = 0;
    while (minutes > 59) {
        minutes -= 60;
        ++hours;
    }
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

QVector<QVariantMap> productivityRows(kit::db::Transaction& tr, QDate from, QDate to, std::optional<int> codexec)
{
    QString sql = QStringLiteral("select * from PCP_MOV where DATA between :de and :ate");
    QVariantMap p{{QStringLiteral("de"), from}, {QStringLiteral("ate"), to}};
    // The condition and its bound value are added together, so the statement names :f exactly when
    // the map holds it. Without an employee the postings of all of them are read.
    if (codexec) {
        sql += QStringLiteral(" and CODEXEC = :f");
        p.insert(QStringLiteral("f"), *codexec);
    }
    // CODIGO settles the order of postings that share a date, which would otherwise be left to the
    // database.
    return queryRows(tr, sql + QStringLiteral(" order by DATA, CODIGO"), p);
}

// Groups by code and description together, so a service posted under two descriptions gives two
// rows with the same SERVICO. As usual in SQL, sum skips nulls and gives null where a group holds
// nothing else.
QVector<QVariantMap> summaryRows(kit::db::Transaction& tr, QDate from, QDate to, std::optional<int> codexec)
{
    QString sql = QStringLiteral(
        "select SERVICO, DSERVICO, sum(QTDE_CERRA) as QTDE_CERRA, sum(TCERRA) as TCERRA, "
        "sum(QTDE_ACABA) as QTDE_ACABA, sum(TACABA) as TACABA, sum(VALOR) as VALOR from PCP_MOV "
        "where DATA between :de and :ate");
    QVariantMap p{{QStringLiteral("de"), from}, {QStringLiteral("ate"), to}};
    if (codexec) {
        sql += QStringLiteral(" and CODEXEC = :f");
        p.insert(QStringLiteral("f"), *codexec);
    }
    // The grouping is appended last because the optional employee condition still belongs to the
    // where clause, which has to come before group by.
    return queryRows(tr, sql + QStringLiteral(" group by SERVICO, DSERVICO order by SERVICO"), p);
}

// Runs one of three statements on the same two bound dates. The columns differ per list, and
// TF_Npcp_Lista must be given the same ControlList value to find them.
QVector<QVariantMap> controlRows(kit::db::Transaction& tr, ControlList which, QDate from, QDate to)
{
    const QVariantMap p{{QStringLiteral("de"), from}, {QStringLiteral("ate"), to}};
    switch (which) {
    case ControlList::NotGenerated:
        // The cast drops a time of day from DATA. Without it a row stamped 15:00 on the last day
        // would lie after :ate, which as a plain date means midnight, and would be missed.
        return queryRows(
            tr,
            QStringLiteral("select * from MOVENTREGA where TIPO = '1' and cast(DATA as date) between :de and :ate "
                           "and PCP is null order by DATA"),
            p);
    case ControlList::Generated:
        return queryRows(tr, QStringLiteral("select * from PCP where DATA between :de and :ate order by DATA"), p);
    case ControlList::Postings: break;
    }
    // The postings case breaks out of the switch to reach this return. Ordering by OP first keeps
    // the postings of one plan together, by date within it.
    return queryRows(
        tr, QStringLiteral("select * from PCP_MOV where DATA between :de and :ate order by OP, DATA, CODIGO"), p);
}

namespace {

const QString kQtdeMask = QStringLiteral("##########,0.00");
// This mask is also a marker: RelResumoPCP compares a column's format with it to decide on cent
// rounding and on the spreadsheet's number format. A column there given another mask loses both.
const QString kTotalMask = QStringLiteral("#########,0.00");

// A null or missing column reads as 0, which the detail row treats as no quantity posted.
double num(const RowSource& r, const char* f)
{
    return r.value(QLatin1String(f)).toDouble();
}

// Adds a label whose text can be set later for each row, which is why the pointer is returned.
// With right set to false the label keeps its default alignment.
Label* cell(Band* b, double x, double w, const QString& text = {}, bool right = true)
{
    Label* l = b->addLabel(QRectF(x, 0, w, 16), text, reportFont(8));
    if (right)
        l->alignment = Qt::AlignRight;
    return l;
}

}  // namespace

// Lays out the page once; the figures come later from the hooks registered at the end. Headings,
// detail cells and totals share their left edges (580, 650, 720, 790, 860, 930), written out
// separately for each band, so moving a column means changing it in all of them.
TF_PCP_Rela1::TF_PCP_Rela1(QVector<QVariantMap> rows, QDate from, QDate to, bool sawingInMl) : rows_(std::move(rows))
{
    page = PageSetup::a4Landscape();
    title = QStringLiteral("RELATÓRIO - P C P - PRODUTIVIDADE");
    // The flag only chooses the unit printed under the sawing heading and the sawing total; the
    // quantities are not converted.
    const QString sawUnit = sawingInMl ? QStringLiteral("ML") : QStringLiteral("M2");
    Band* head = addBand(BandKind::PageHeader, 70);
    head->addLabel(QRectF(0, 0, 600, 20), QStringLiteral("RELATÓRIO - P C P - PRODUTIVIDADE"), reportFont(12, true));
    head->addLabel(QRectF(0, 22, 500, 16), QStringLiteral("Período de :") +
                                               from.toString(QStringLiteral("dd/MM/yyyy")) +
                                               QStringLiteral("  Até   ") + to.toString(QStringLiteral("dd/MM/yyyy")));
    head->add<SysData>(QRectF(950, 0, 80, 16), SysData::Kind::PageNumber, QStringLiteral("Pag.:"));
    const std::pair<double, QString> heads[] = {
        {0, QStringLiteral("DATA")},          {70, QStringLiteral("N. PCP")},      {120, QStringLiteral("N. PED./OS")},
        {200, QStringLiteral("FUNCIONARIO")}, {380, QStringLiteral("DESCRIÇÃO")},  {580, QStringLiteral("SERRA(M2)")},
        {650, QStringLiteral("T. SERRA")},    {720, QStringLiteral("SERV(ML)")},   {790, QStringLiteral("SERV(UN)")},
        {860, QStringLiteral("T. ACABA")},    {930, QStringLiteral("Vl. Serviço")}};
    for (const auto& [x, t] : heads)
        head->addLabel(QRectF(x, 44, 90, 12), t, reportFont(8, true));
    head->addLabel(QRectF(580, 56, 60, 12), sawUnit, reportFont(7))->name = QStringLiteral("QRLabelUnidade");
    head->addLabel(QRectF(650, 56, 60, 12), QStringLiteral("Em Minutos"), reportFont(7));
    head->addLabel(QRectF(720, 56, 60, 12), QStringLiteral("ML"), reportFont(7));
    head->addLabel(QRectF(790, 56, 60, 12), QStringLiteral("UN"), reportFont(7));
    head->addLabel(QRectF(860, 56, 60, 12), QStringLiteral("Em Minutos"), reportFont(7));

    // The band and its bound texts are given the address of rows_, a member of the report, so the
    // rows live as long as the report that prints them.
    Band* det = setDetail(&rows_, 16);
    det->add<DataText>(QRectF(0, 0, 68, 16), &rows_, QStringLiteral("DATA"), QStringLiteral("dd/MM/yyyy"))->font =
        reportFont(8);
    det->add<DataText>(QRectF(70, 0, 48, 16), &rows_, QStringLiteral("OP"))->font = reportFont(8);
    det->add<DataText>(QRectF(120, 0, 78, 16), &rows_, QStringLiteral("OPD"))->font = reportFont(8);
    Label* exec = cell(det, 200, 178, {}, false);
    exec->name = QStringLiteral("QRLabelExec");
    exec->overflow = Label::Overflow::Cut;  // a long name stops before the service
    det->add<DataText>(QRectF(380, 0, 198, 16), &rows_, QStringLiteral("DSERVICO"))->font = reportFont(8);
    // These cells are plain labels and not bound texts, because whether they show anything depends
    // on the row's quantities. detailBeforePrint fills them through the members.
    QRLabelCerra = cell(det, 580, 60);
    QRLabelTCerra = cell(det, 650, 60);
    QRLabelAcaba = cell(det, 720, 60);
    QRLabelSeUn = cell(det, 790, 60);
    QRLabelTAcaba = cell(det, 860, 60);
    QRLabelValor = cell(det, 930, 80);
    QRLabelCerra->name = QStringLiteral("QRLabelCerra");
    QRLabelValor->name = QStringLiteral("QRLabelValor");

    Band* sum = addBand(BandKind::Summary, 40);
    const std::pair<double, QString> sheads[] = {
        {580, QStringLiteral("QT.SERRADA")}, {650, QStringLiteral("T.SERRA")},  {720, QStringLiteral("SERV(ML)")},
        {790, QStringLiteral("SERV(UN)")},   {860, QStringLiteral("T. ACABA")}, {930, QStringLiteral("Vlr. Total")}};
    for (const auto& [x, t] : sheads)
        sum->addLabel(QRectF(x, 0, 68, 12), t, reportFont(7, true));
    // Makes one total label, empty until summaryBeforePrint sets its caption, since the sums are
    // unknown while the page is being laid out.
    auto total = [&](double x, const char* name) {
        Label* l = sum->addLabel(QRectF(x, 14, 66, 16), {}, reportFont(8, true));
        l->alignment = Qt::AlignRight;
        l->name = QLatin1String(name);
        return l;
    };
    QRSumCerra = total(580, "QRSumCerra");
    QRSumTCerra = total(650, "QRSumTCerra");
    QRSumAcaba = total(720, "QRSumAcaba");
    QRSumSeUn = total(790, "QRSumSeUn");
    QRSumTAcaba = total(860, "QRSumTAcaba");
    QRSumValor = total(930, "QRSumValor");
    sum->addLabel(QRectF(650, 28, 60, 12), QStringLiteral("Em Horas"), reportFont(7));
    sum->addLabel(QRectF(860, 28, 60, 12), QStringLiteral("Em Horas"), reportFont(7));
    sum->addLabel(QRectF(580, 28, 60, 12), sawUnit, reportFont(7));
    // The hooks depend on their order: start clears the totals, the detail rows add to them, and
    // the summary prints what has gathered.
    sum->onBeforePrint(this, &TF_PCP_Rela1::summaryBeforePrint);
    onBeforePrint(this, &TF_PCP_Rela1::start);
    // The employee cell joins code and name.
    det->beforePrint = [this, exec](Band& b, bool& p) {
        exec->caption = rows_.value(QStringLiteral("CODEXEC")).toString() + QStringLiteral(" - ") +
                        rows_.value(QStringLiteral("EXEC")).toString();
        // The employee label is a local of the constructor, so the lambda captures it and fills it
        // here; the member function then does the rest of the row.
        detailBeforePrint(b, p);
    };
}

// Clears every total before a run, so that printing the same report object again does not add to
// the sums of the run before.
void TF_PCP_Rela1::start()
{
    qtCerra_ = qtAcaba_ = qtSeUn_ = 0;
    tCerra_ = tAcaba_ = 0;
    valor_ = {};
}

// Sets the captions of the current row first, then adds the row to the totals. The print flag is
// left alone, so no row is suppressed here, even one whose quantities are all zero.
void TF_PCP_Rela1::detailBeforePrint(Band&, bool&)
{
    const double cerra = num(rows_, "QTDE_CERRA");
    const double acaba = num(rows_, "QTDE_ACABA");
    const double seUn = num(rows_, "QTDE_SE_UN");
    const int tc = rows_.value(QStringLiteral("TCERRA")).toInt();
    const int ta = rows_.value(QStringLiteral("TACABA")).toInt();
    QRLabelCerra->caption = cerra > 0 ? kit::text::formatFloat(kQtdeMask, cerra) : QString();
    // The sawing minutes depend on the sawing quantity: a row with QTDE_CERRA 0 shows a blank cell
    // and not "0".
    QRLabelTCerra->caption = cerra > 0 ? QString::number(tc) : QString();
    QRLabelAcaba->caption = acaba > 0 ? kit::text::formatFloat(kQtdeMask, acaba) : QString();
    QRLabelSeUn->caption = seUn > 0 ? kit::text::formatFloat(kQtdeMask, seUn) : QString();
    // Finishing minutes belong to either finishing quantity, by metre or by unit, so one that is
    // not zero is enough to show them.
    QRLabelTAcaba->caption = (acaba != 0 || seUn != 0) ? QString::number(ta) : QString();
    // Decides both whether the value is shown and whether it is added to the total, so the two
    // cannot disagree. The cent rounding below matters too: two rows of 10.004 print as 10.00 each
    // and total 20.00, where the raw sum of 20.008 would print as 20.01.
    const bool valued = acaba > 0 || seUn > 0;
    QRLabelValor->caption = valued ? kit::text::formatFloat(kQtdeMask, num(rows_, "VALOR")) : QString();
    // Rounding to four decimals at each step keeps binary fractions from drifting over many rows:
    // 0.1 + 0.2 is held as 0.3 and not as 0.30000000000000004.
    qtCerra_ = kit::text::roundHalfUp(qtCerra_ + cerra, 4);
    qtAcaba_ = kit::text::roundHalfUp(qtAcaba_ + acaba, 4);
    qtSeUn_ = kit::text::roundHalfUp(qtSeUn_ + seUn, 4);
    tCerra_ += tc;
    tAcaba_ += ta;
    // Sawing values are the line's share of the stone, not service work.
    // The total adds each value as printed, to the cent.
    if (valued)
        valor_ += kit::text::Money::fromDouble(num(rows_, "VALOR")).rounded(kit::text::kCents);
}

// Must run after the last detail row, as it only formats the gathered totals. Minutes are shown as
// hours here, though the detail cells show them plain: rows of 90 and 45 minutes total "02:15".
void TF_PCP_Rela1::summaryBeforePrint(Band&, bool&)
{
    QRSumCerra->caption = kit::text::formatFloat(kTotalMask, qtCerra_);
    QRSumTCerra->caption = hoursAndMinutes(tCerra_);
    QRSumAcaba->caption = kit::text::formatFloat(kTotalMask, qtAcaba_);
    QRSumSeUn->caption = kit::text::formatFloat(kTotalMask, qtSeUn_);
    QRSumTAcaba->caption = hoursAndMinutes(tAcaba_);
    QRSumValor->caption = kit::text::formatFloat(kTotalMask, valor_);
}

// The switch picks the page, the heading and a table of columns; one shared loop then lays out
// whichever table was chosen. A further column needs only an entry there, and its width pushes the
// later ones to the right.
TF_Npcp_Lista::TF_Npcp_Lista(ControlList which, QVector<QVariantMap> rows, QDate from, QDate to)
{
    const QString period = from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Até  ") +
                           to.toString(QStringLiteral("dd/MM/yyyy"));
    struct Col {
        QString head, field, format;
        double width;
    };
    QList<Col> cols;
    QString heading;
    switch (which) {
    case ControlList::NotGenerated:
        page = PageSetup::a4();
        heading = QStringLiteral("Relação de PCP(s) não Gerados no período de: ") + period;
        cols = {{QStringLiteral("Código"), QStringLiteral("CODIGO"), {}, 60},
                {QStringLiteral("Num. O.S."), QStringLiteral("ORC_ORIGEM"), {}, 80},
                {QStringLiteral("Data"), QStringLiteral("DATA"), QStringLiteral("dd/MM/yyyy"), 70},
                {QStringLiteral("Cod. Clie."), QStringLiteral("CODCLI"), {}, 60},
                {QStringLiteral("Cliente"), QStringLiteral("NOMCLI"), {}, 260},
                {QStringLiteral("Dt. Entrega"), QStringLiteral("ENTREGA"), QStringLiteral("dd/MM/yyyy"), 70},
                {QStringLiteral("PCP"), QStringLiteral("PCP"), {}, 40}};
        break;
    case ControlList::Generated:
        page = PageSetup::a4();
        heading = QStringLiteral("Relação de PCP(s) Gerados no período de: ") + period;
        cols = {{QStringLiteral("PCP"), QStringLiteral("CODIGO"), {}, 60},
                {QStringLiteral("Num. O.S."), QStringLiteral("OPD"), {}, 90},
                {QStringLiteral("Data"), QStringLiteral("DATA"), QStringLiteral("dd/MM/yyyy"), 70},
                {QStringLiteral("Cod. Clie."), QStringLiteral("CODCLI"), {}, 60},
                {QStringLiteral("Cliente"), QStringLiteral("NOMCLI"), {}, 300}};
        break;
    case ControlList::Postings:
        page = PageSetup::a4Landscape();
        heading = QStringLiteral("Relação de Lançamentos de PCP(s)");
        cols = {{QStringLiteral("PCP"), QStringLiteral("OP"), {}, 50},
                {QStringLiteral("O.P."), QStringLiteral("OPD"), {}, 80},
                {QStringLiteral("CPCP"), QStringLiteral("CPCP"), {}, 50},
                {QStringLiteral("Data"), QStringLiteral("DATA"), QStringLiteral("dd/MM/yyyy"), 70},
                {QStringLiteral("C.Exec."), QStringLiteral("CODEXEC"), {}, 50},
                {QStringLiteral("Executor"), QStringLiteral("EXEC"), {}, 200},
                {QStringLiteral("C.Serv."), QStringLiteral("SERVICO"), {}, 80},
                {QStringLiteral("Serviço"), QStringLiteral("DSERVICO"), {}, 250},
                {QStringLiteral("Qtde"), QStringLiteral("QTDE"), QStringLiteral("#########,0.00"), 80}};
        // The quantity is the one column the posting filled: sawing, finishing
        // in ML, or (a line without unit, every line the plan itself makes)
        // by the unit.
        for (QVariantMap& r : rows) {
            // The first positive column wins, in the order listed: 0, 12.5 and 3 give 12.5. Null
            // reads as 0 and lets the search go on.
            double q = 0;
            for (const char* column : {"QTDE_CERRA", "QTDE_ACABA", "QTDE_SE_UN"})
                if (q <= 0)
                    q = r.value(QLatin1String(column)).toDouble();
            // QTDE is the key the last column of the table above prints. The loop goes over rows
            // by reference, so the value lands in the rows that are handed over below.
            r.insert(QStringLiteral("QTDE"), q);
        }
        break;
    }
    // Has to stay after the switch: the postings branch still writes into rows, which is moved
    // from here and must not be used again.
    rows_.setRows(std::move(rows));
    title = heading;
    Band* head = addBand(BandKind::PageHeader, 46);
    head->addLabel(QRectF(0, 0, 700, 18), heading, reportFont(11, true))->name = QStringLiteral("QRLabelTitulo");
    // Reads the page chosen in the switch, so the number stands near the right edge in either
    // orientation.
    head->add<SysData>(QRectF(page.isLandscape() ? 950 : 640, 0, 80, 16), SysData::Kind::PageNumber,
                       QStringLiteral("Pag.:"));
    Band* det = setDetail(&rows_, 15);
    double x = 0;
    // x is the running left edge, so a heading and its field always share a position. The field is
    // 2 narrower than its column, which keeps neighbouring texts apart.
    for (const Col& c : cols) {
        head->addLabel(QRectF(x, 28, c.width, 14), c.head, reportFont(8, true));
        det->add<DataText>(QRectF(x, 0, c.width - 2, 15), &rows_, c.field, c.format)->font = reportFont(8);
        x += c.width;
    }
}

// Makes a sheet to be filled in by hand: each plan line prints its service, quantity and unit,
// followed by blanks for the work done. The plan is a single row read here for the page header,
// while the lines feed the detail band.
TF_Pcp_Planilha::TF_Pcp_Planilha(QVariantMap plan, QVector<QVariantMap> lines, bool sawingInMl)
{
    page = PageSetup::a4();
    title = QStringLiteral("PLANILHA PARA LANÇAMENTO DO PCP");
    for (QVariantMap& l : lines) {
        // Trimmed so that a code padded with blanks still counts as sawing.
        const bool sawing = l.value(QStringLiteral("LINHA")).toString().trimmed() == QLatin1String("1");
        // M2 needs both a sawing line and the flag off. LINHA "1" gives M2, or ML when sawing is
        // measured in ML; a line with another code gives ML either way.
        l.insert(QStringLiteral("UNIDADE"), sawing && !sawingInMl ? QStringLiteral("M2") : QStringLiteral("ML"));
    }
    lines_.setRows(std::move(lines));
    // Shared by the cutting and the finishing row, so both offer the same blanks.
    const QString blanks = QStringLiteral(
        "_________________________________Incio ____/____/________ Hr ____:____ Termino ____/____/________ Hr "
        "____:____");
    Band* head = addBand(BandKind::PageHeader, 130);
    head->addLabel(QRectF(0, 0, 500, 20), QStringLiteral("PLANILHA PARA LANÇAMENTO DO PCP"), reportFont(12, true));
    head->add<SysData>(QRectF(620, 0, 90, 16), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    head->add<SysData>(QRectF(560, 18, 150, 16), SysData::Kind::Date, QStringLiteral("Dt. Imp. "));
    head->addLabel(QRectF(0, 40, 710, 16), QStringLiteral("Corte:") + blanks, reportFont(8));
    head->addLabel(QRectF(0, 60, 710, 16), QStringLiteral("Acabamento:") + blanks, reportFont(8));
    head->addLabel(QRectF(0, 84, 80, 14), QStringLiteral("N.OS"), reportFont(8, true));
    head->addLabel(QRectF(90, 84, 100, 14), QStringLiteral("N. PED/OS"), reportFont(8, true));
    head->addLabel(QRectF(200, 84, 300, 14), QStringLiteral("CLIENTE"), reportFont(8, true));
    // The plan's number, order and client each stop at their column.
    for (const auto& [x, w, field] : {std::tuple{0, 80, "OP"}, {90, 100, "OPD"}, {200, 400, "NOMCLI"}})
        head->addLabel(QRectF(x, 100, w, 16), plan.value(QLatin1String(field)).toString())->overflow =
            Label::Overflow::Cut;
    Band* det = setDetail(&lines_, 22);
    det->add<DataText>(QRectF(0, 2, 250, 16), &lines_, QStringLiteral("DSERVICO"))->font = reportFont(8);
    auto* q = det->add<DataText>(QRectF(250, 2, 70, 16), &lines_, QStringLiteral("QTDE"), kQtdeMask);
    q->font = reportFont(8);
    q->alignment = Qt::AlignRight;
    auto* un = det->add<DataText>(QRectF(325, 2, 30, 16), &lines_, QStringLiteral("UNIDADE"));
    un->font = reportFont(8);
    un->name = QStringLiteral("QRDBTextUnidade");
    det->addLabel(QRectF(360, 2, 350, 16), QStringLiteral("Qtde:_______Tempo:________Nome:________________________"),
                  reportFont(8));
}

// One table of columns drives the headings, the detail, the totals and the spreadsheet. A column's
// format also states its role: empty means text without a total, kTotalMask means figures totalled
// to the cent, and "#0" means whole numbers totalled as they are.
RelResumoPCP::RelResumoPCP(QVector<QVariantMap> rows, const QString& company, QDate from, QDate to,
                           const QString& employee)
    : rows_(std::move(rows))
{
    page = PageSetup::a4Landscape();
    title = QStringLiteral("Relatório de PCP - Resumo");
    Band* head = addBand(BandKind::PageHeader, 96);
    auto* logo = head->add<Image>(QRectF(0, 0, 120, 50));
    // The path starts at the program's own folder, so the logo is found whatever the current
    // directory is.
    logo->loadFile(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("LogoRel.jpg")));
    logo->keepAspect = true;
    head->addLabel(QRectF(130, 0, 600, 18), company, reportFont(12, true));
    head->addLabel(QRectF(130, 20, 600, 18), QStringLiteral("Relatório de PCP - Resumo"), reportFont(11, true));
    head->add<SysData>(QRectF(850, 0, 180, 16), SysData::Kind::DateTime);
    head->add<SysData>(QRectF(850, 18, 180, 16), SysData::Kind::PageNumber, QStringLiteral("Página: "));
    QString period = QStringLiteral("Período: ") + from.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" até ") + to.toString(QStringLiteral("dd/MM/yyyy"));
    // The name only completes the period line. The rows are printed as given, so the caller must
    // already have limited them to that employee.
    if (!employee.isEmpty())
        period += QStringLiteral("     - Funcionário: ") + employee;
    head->addLabel(QRectF(130, 40, 700, 16), period)->name = QStringLiteral("RLLabelPeriodo");
    struct Col {
        QString head, field, format;
        double width;
    };
    const Col cols[] = {{QStringLiteral("Código"), QStringLiteral("SERVICO"), {}, 90},
                        {QStringLiteral("Nome do Serviço"), QStringLiteral("DSERVICO"), {}, 330},
                        {QStringLiteral("Qtde Cerrada (m2)"), QStringLiteral("QTDE_CERRA"), kTotalMask, 110},
                        {QStringLiteral("Tempo Cerrada (hrs)"), QStringLiteral("TCERRA"), QStringLiteral("#0"), 110},
                        {QStringLiteral("Qtde Acab. (ml)"), QStringLiteral("QTDE_ACABA"), kTotalMask, 110},
                        {QStringLiteral("Tempo Acab. (hrs)"), QStringLiteral("TACABA"), QStringLiteral("#0"), 110},
                        {QStringLiteral("Total Serviço"), QStringLiteral("VALOR"), kTotalMask, 110}};
    Band* det = setDetail(&rows_, 16);
    // Created before the loop, because each pass adds to the heading, the detail and the summary
    // at once.
    Band* sum = addBand(BandKind::Summary, 36);
    sum->addLabel(QRectF(0, 4, 200, 16), QStringLiteral("Totalizações"), reportFont(9, true));
    double x = 0;
    for (const Col& c : cols) {
        head->addLabel(QRectF(x, 76, c.width, 14), c.head, reportFont(8, true));
        auto* d = det->add<DataText>(QRectF(x, 0, c.width - 4, 16), &rows_, c.field, c.format);
        d->font = reportFont(8);
        if (!c.format.isEmpty()) {
            d->alignment = Qt::AlignRight;
            // Sums the same field as the detail text above it, in the same position and format, so
            // the total stands under its figures.
            auto* s = sum->add<MoneySum>(QRectF(x, 20, c.width - 4, 16), &rows_, c.field, c.format);
            // Each total adds the figures as printed above it, to the cent.
            if (c.format == kTotalMask)
                s->amount = [field = c.field](const RowSource& r) {
                    // The field name is captured by value because cols ends with the constructor,
                    // while this runs at printing. Two rows of 2.344 add up as 2.34 + 2.34 = 4.68,
                    // where the raw sum would show 4.69.
                    return kit::text::Money::fromVariant(r.value(field)).rounded(kit::text::kCents);
                };
            s->alignment = Qt::AlignRight;
            s->font = reportFont(8, true);
            s->name = QStringLiteral("RLSoma") + c.field;
        }
        // Advances for text columns too, which have no total but still take up their width.
        x += c.width;
    }
    // Alternating row colours, white then silver.
    det->shading = Shading{Qt::white, QColor(192, 192, 192)};
    // The preview's exports: "Resumo PCP", as PDF or as a spreadsheet of the
    // same columns.
    fileName = QStringLiteral("Resumo PCP");
    kit::xport::Table sheet;
    // Formatted columns are aligned right as on paper. The report's total mask is replaced by a
    // spreadsheet number format, while "#0" and the empty format pass unchanged.
    for (const Col& c : cols)
        sheet.columns.append({c.head, c.field, 0, c.format.isEmpty() ? Qt::AlignLeft : Qt::AlignRight,
                              c.format == kTotalMask ? QStringLiteral("#,##0.00") : c.format});
    // Copies the stored values and not the printed captions, cell by cell in the order of the
    // columns above, on which the match of cell and heading depends.
    for (int r = 0; r < rows_.rowCount(); ++r) {
        QVector<QVariant> line;
        for (const Col& c : cols)
            line.append(rows_.value(r, c.field));
        sheet.rows.append(line);
    }
    // The function holds its own copy of the finished table, so an export needs neither cols nor
    // rows_ and shows the rows as they were when the report was built.
    spreadsheet = [sheet](const QString& path) {
        kit::xport::Options o;
        o.header = QStringLiteral("Relatório de PCP - Resumo");
        kit::xport::exportTo(sheet, kit::xport::Format::Xlsx, path, o);
    };
}

}  // namespace operations::production
