/*
 * Looks up ENTRADA rows and shows the items and invoice fields of the row the list stands on.
 * Kind, period and typed text each reopen the same list with a statement of their own, so the
 * latest search replaces the result of the one before. Moving through the list raises the data
 * set's scrolled signal, which refreshes the details; the searches also call showItems themselves,
 * so an empty result refreshes them too. The caller reads chosen() once the dialog has closed,
 * while the object still exists.
 */
#include "purchasing/purchases/U_Pesqentra.h"

#include "ui_U_Pesqentra.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"

namespace purchasing::purchases {

namespace {

// Pairs a column of ENTRADA with its caption. The order here is the order of the lines in the
// memo, and showItems reads each name from the list's current row, so a new entry must be a column
// that the list's select returns. The table is built on the first call and lives until the program
// ends, which keeps the returned reference valid.
const QVector<std::pair<QString, QString>>& invoiceCaptions()
{
    static const QVector<std::pair<QString, QString>> c{
        {QStringLiteral("N_NOTA"), QStringLiteral("N. DA NOTA")},
        {QStringLiteral("NAT_OPER"), QStringLiteral("NATUREZA DA OPERAÇÃO")},
        {QStringLiteral("CFOP"), QStringLiteral("CFOP")},
        {QStringLiteral("IEST"), QStringLiteral("INSC.EST. SUB. TRIBUTÁRIO")},
        {QStringLiteral("DTEMISSAO"), QStringLiteral("DATA DA EMISSÃO")},
        {QStringLiteral("DTSAIDA"), QStringLiteral("DATA DA SAIDA")},
        {QStringLiteral("BASEICMS"), QStringLiteral("BASE DE CALC. ICMS")},
        {QStringLiteral("VLICMS"), QStringLiteral("VALOR DO ICMS")},
        {QStringLiteral("BASEICMSSUB"), QStringLiteral("BASE CALC. ICMS SUBST.")},
        {QStringLiteral("VLSUBS"), QStringLiteral("VL. ICMS SUBSTITUIÇÃO")},
        {QStringLiteral("VLTOTAL"), QStringLiteral("VL. TOTAL DOS PROD.")},
        {QStringLiteral("VLFRETE"), QStringLiteral("VALOR DO FRETE")},
        {QStringLiteral("VLSEGURO"), QStringLiteral("VALOR DO SEGURO")},
        {QStringLiteral("ACESS"), QStringLiteral("OUTRAS DESP. ACESS.")},
        {QStringLiteral("VLIPI"), QStringLiteral("VALOR DO IPI")},
        {QStringLiteral("VLNOTA"), QStringLiteral("VALOR TOTAL DA NOTA")},
        {QStringLiteral("NOMETRANS"), QStringLiteral("TRANSPORTADORA")},
        {QStringLiteral("PORCONTA"), QStringLiteral("FRETE POR CONTA DE?")},
        {QStringLiteral("PLACA"), QStringLiteral("PLACA")},
        {QStringLiteral("UF"), QStringLiteral("UF")},
        {QStringLiteral("CODTRIBU"), QStringLiteral("CODIGO TRIBUTÁRIO")},
        {QStringLiteral("CLASSFISCAL"), QStringLiteral("CLASSIFICAÇÃO FISCAL")}};
    return c;
}

}  // namespace

// The order matters: both grids must exist before the signals are connected, since the scrolled
// handler is tied to the list's data set and showItems uses the two of them. The first query comes
// last for the same reason.
TF_Pesqentra::TF_Pesqentra(const Context& ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Pesqentra>())
{
    ui->setupUi(this);
    list_ = std::make_unique<ListGrid>(
        ctx.database(), ui->EvDBGrid3D1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
            {QStringLiteral("COD_FOR"), QStringLiteral("COD. FORN."), 80},
            {QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR"), 250},
            {QStringLiteral("DATA_ENTRADA"), QStringLiteral("DT. ENTRADA"), 90, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 70, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("N_NOTA"), QStringLiteral("N. NOTA"), 90},
            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("#,##0.00"), kRight}});
    items_ = std::make_unique<ListGrid>(
        ctx.database(), ui->DBGrid2,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("N_ENTRADA"), QStringLiteral("DOCUMENTO"), 70},
            {QStringLiteral("COD_PRO"), QStringLiteral("COD. PROD."), 70},
            {QStringLiteral("PRODUTO"), QStringLiteral("PRODUTO"), 200},
            {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 70, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("COD_FOR"), QStringLiteral("COD. FORN."), 60},
            {QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR"), 150},
            {QStringLiteral("DATA_ENTRADA"), QStringLiteral("DATA ENTRADA"), 80, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("DATA_MOVIMENTO"), QStringLiteral("DATA MOVIMENTO"), 80, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60}});
    kit::ui::installEnterNavigation(this);
    // Switching from one radio to another toggles both, one off and one on. Reacting only to the
    // one going on runs the query once per change.
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3})
        kit::ui::onToggled(r, this, [this](bool on) {
            if (on)
                kindChanged();
        });
    kit::ui::onExit(ui->MaskEdit2, this, [this] { MaskEdit2Exit(); });
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { textSearch(1); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { textSearch(2); });
    kit::ui::onEvent(ui->Edit3, &QLineEdit::textEdited, this, [this] { textSearch(3); });
    kit::ui::onEvent(&list_->set(), &kit::db::DataSet::scrolled, this, [this] { showItems(); });
    kit::ui::onEvent(ui->EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    kindChanged();
}

TF_Pesqentra::~TF_Pesqentra() = default;

// Returns fixed text with nothing typed in it, so callers may join it into their statements. The
// last return also serves when no radio is checked. It tests with "is null" because in SQL a
// comparison by = never matches a null.
QString TF_Pesqentra::kindCondition() const
{
    if (ui->RadioButton3->isChecked())
        return QStringLiteral("TIPO = '2'");
    if (ui->RadioButton2->isChecked())
        return QStringLiteral("TIPO = '1' and APROVADO = 'OK'");
    return QStringLiteral("TIPO = '1' and APROVADO is null");
}

// For the queries ordered by CODIGO, where the last row is the one with the highest code.
// showItems is called outside the test because an empty list has no row to move to, and the
// details of the former row would stay on show.
void TF_Pesqentra::standOnLast()
{
    if (!list_->isEmpty())
        list_->set().last();
    showItems();
}

void TF_Pesqentra::kindChanged()
{
    list_->reopen(QStringLiteral("select * from ENTRADA where ") + kindCondition() +
                  QStringLiteral(" order by CODIGO"));
    standOnLast();
}

void TF_Pesqentra::MaskEdit2Exit()
{
    const std::optional<QDate> from = kit::text::parseDate(ui->MaskEdit1->text());
    const std::optional<QDate> to = kit::text::parseDate(ui->MaskEdit2->text());
    // A missing or invalid date on either side leaves the list as it is.
    if (!from || !to || !from->isValid() || !to->isValid())
        return;  // the date edits themselves tell a text that is no date
    // The upper bound is the day after the second date, exclusive, so that times during the last
    // day count. From 01/03 to 31/03 the bounds are 01/03 and 01/04: a row of 31/03 at 17:30 is
    // found, one of 01/04 at 00:00 is not. The same date in both boxes covers that one day.
    list_->reopen(QStringLiteral("select * from ENTRADA where DATA_MOVIMENTO >= :d1 and DATA_MOVIMENTO < :d2 and ") +
                      kindCondition() + QStringLiteral(" order by CODIGO"),
                  {{"d1", *from}, {"d2", to->addDays(1)}});
    standOnLast();
}

// Searches documents of every kind and period, as neither kindCondition nor the dates enter the
// statement. There is no "order by" either, so the last row means nothing special here and
// standOnLast is not used. Any number other than 1 or 2 counts as the invoice search.
void TF_Pesqentra::textSearch(int which)
{
    QLineEdit* edit = which == 1 ? ui->Edit1 : which == 2 ? static_cast<QLineEdit*>(ui->Edit2) : ui->Edit3;
    // The document keeps the supplier's name cut to 40: the name as the
    // picker shows it (or a word past the 40th character) is found through
    // the register's whole name (50, as the box takes it) of the document's
    // supplier.
    const QString condition = which == 1 ? QStringLiteral("cast(N_ENTRADA as varchar(20)) like :N")
                              : which == 2
                                  ? QStringLiteral(
                                        "(upper(FORNECEDOR) like cast(:N as varchar(52)) or COD_FOR in (select CODIGO "
                                        "from FORNECEDORES where upper(RAZAO) like cast(:N as varchar(52))))")
                                  : QStringLiteral("upper(N_NOTA) like :N");
    // the statement is the code's own; what was typed goes in bound as :N
    const QVariant typed = likeUpper(edit->text());
    list_->reopen(QStringLiteral("select * from ENTRADA where ") + condition, {{"N", typed}});
    showItems();
}

// Relies on the list's current row alone. When its CODIGO is null, the items are asked for
// document -1 and the memo is set to empty text, so nothing of an earlier document lingers.
void TF_Pesqentra::showItems()
{
    const QVariant codigo = list_->value(QStringLiteral("CODIGO"));
    items_->reopen(QStringLiteral("select * from ENTRADA1 where N_ENTRADA = :c order by CODIGO"),
                   {{"c", codigo.isNull() ? QVariant(-1) : codigo}});
    QStringList lines;
    if (!codigo.isNull()) {
        for (const auto& [field, caption] : invoiceCaptions()) {
            const QVariant v = list_->value(field);
            // The type of the value picks the format, not the field: a double gets two decimals, a
            // QDateTime loses its time of day, and the rest, such as text and whole numbers, is
            // shown as toString gives it.
            lines << caption + QStringLiteral(": ") +
                         (v.typeId() == QMetaType::Double
                              ? kit::text::formatFloat(QStringLiteral("##########,0.00"), v.toDouble())
                          : v.typeId() == QMetaType::QDateTime ? kit::text::formatDate(v.toDate())
                                                               : v.toString());
        }
    }
    ui->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// Without the test an empty list could pass for document 0, which is what toInt makes of a null.
// Whether the user accepted or cancelled is not told here; that is the result of the dialog
// itself.
std::optional<int> TF_Pesqentra::chosen() const
{
    if (list_->isEmpty())
        return std::nullopt;
    return list_->value(QStringLiteral("CODIGO")).toInt();
}

}  // namespace purchasing::purchases
