/*
 * Looks up the cheques of CHEQUES by one criterion at a time, optionally narrowed by status, and
 * prints what is listed. Choosing a criterion only rearranges the input boxes; the search itself
 * comes from leaving the second date or typing in a text box. Choosing a status lists at once by
 * status alone. Each of these paths builds a ChequeQuery and passes it to run(), which reloads the
 * shared dataset and notes in run_ what it was searched by, so that the print's title matches the
 * rows and not the buttons.
 */
#include "finance/cheques/U_Consch.h"

#include "finance/cheques/ChequeListLayout.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Consch.h"

namespace finance::cheques {

namespace {
// Both formats serve the grid and the print alike.
const QString kConschDate = QStringLiteral("dd/MM/yyyy");
const QString kConschAmount = QStringLiteral("#######,0.00");
}  // namespace

TF_Consch::TF_Consch(QWidget* parent, const registers::Context& ctx, bool smallScreen)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Consch>()), ctx_(ctx)
{
    ui->setupUi(this);
    // The position is fixed: the top left corner on a small screen, otherwise 120 across and 139
    // down.
    if (smallScreen)
        move(0, 0);
    else
        move(120, 139);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Query1_ = std::make_unique<kit::db::DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Query1_.get(), this);
    // The order of the names is the order of the columns. Each starts 80 wide and unformatted;
    // VALOR is replaced as a whole, the two dates only gain a format and the two long texts only a
    // width of 180.
    QVector<kit::db::GridColumn> cols;
    for (const char* f : {"N_BANCO", "EMITENTE", "DOCUMENTO", "DATA", "DTVEN", "VALOR", "PEDIDO", "DESTINO", "CONTA",
                          "AGENCIA", "CLIENTE", "BANCO", "BX"}) {
        const QString name = QString::fromLatin1(f);
        kit::db::GridColumn c{name, name, 80};
        if (name == QLatin1String("VALOR"))
            c = {name, name, 90, kConschAmount, Qt::AlignRight | Qt::AlignVCenter};
        else if (name == QLatin1String("DATA") || name == QLatin1String("DTVEN"))
            c.format = kConschDate;
        else if (name == QLatin1String("EMITENTE") || name == QLatin1String("DESTINO"))
            c.width = 180;
        cols << c;
    }
    model->setColumns(cols);
    // Shades the odd rows, counted from 0; the others keep the default background.
    model->setRowBackground([](const kit::db::DataSet&, int row) -> std::optional<QColor> {
        if (row % 2)
            return QColor(238, 238, 224);
        return std::nullopt;
    });
    ui->DBGrid1->setDataSetModel(model);
    // The opening list passes no criterion, so a print made before any search has the plain title,
    // and an empty table raises no message.
    run({QStringLiteral("Select * from Cheques Order By Data"), {}}, false);

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    // These buttons prepare the boxes without searching; the three status buttons after them
    // search at once.
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton5, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4,
                            ui->RadioButton10, ui->RadioButton11, ui->RadioButton6})
        onClicked(r, this, [this] { criterionClick(); });
    for (QRadioButton* r : {ui->RadioButton7, ui->RadioButton8, ui->RadioButton9})
        onClicked(r, this, [this] { statusClick(); });
    kit::ui::onExit(ui->MaskEdit2, this, [this] { MaskEdit2Exit(); });
    // textEdited fires for the user's typing only, not for text set by the program, and the query
    // runs again at each change.
    onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    onClicked(ui->BitBtn2, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

// Defined where the generated Ui class is complete, as its unique_ptr needs.
TF_Consch::~TF_Consch() = default;

// Periodo is the fallback, which covers RadioButton1 and the case of no button checked.
ChequeCriterion TF_Consch::criterion() const
{
    if (ui->RadioButton5->isChecked())
        return ChequeCriterion::Vencimento;
    if (ui->RadioButton2->isChecked())
        return ChequeCriterion::Emitente;
    if (ui->RadioButton3->isChecked())
        return ChequeCriterion::Cheque;
    if (ui->RadioButton4->isChecked())
        return ChequeCriterion::Banco;
    if (ui->RadioButton10->isChecked())
        return ChequeCriterion::Pedido;
    if (ui->RadioButton11->isChecked())
        return ChequeCriterion::Destino;
    if (ui->RadioButton6->isChecked())
        return ChequeCriterion::Valor;
    return ChequeCriterion::Periodo;
}

ChequeStatus TF_Consch::status() const
{
    if (ui->RadioButton7->isChecked())
        return ChequeStatus::Baixados;
    if (ui->RadioButton8->isChecked())
        return ChequeStatus::NaoBaixados;
    return ChequeStatus::Todos;
}

// Every list of this window goes through here, which keeps the rows and the notes in run_ in step.
// The dataset is closed before its statement changes, and the parameters are bound after the
// statement that names them.
void TF_Consch::run(const ChequeQuery& q, bool reportEmpty, std::optional<ChequeCriterion> by, const QDate& from,
                    const QDate& to)
{
    Query1_->close();
    Query1_->setSql(q.sql);
    Query1_->bindAll(q.params);
    Query1_->open();
    // Started anew for each list, then filled only with what this search used. A list by status
    // passes neither criterion nor dates, and so falls back to the plain title.
    run_.start();
    if (by)
        run_.set(QStringLiteral("criterio"), int(*by));
    if (from.isValid() || to.isValid())
        run_.setPeriod(from, to);
    // Asked for by the typed searches only. The notes are already made by then, so the title fits
    // an empty list too.
    if (reportEmpty && Query1_->isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

// The rows listed stay as they were until a search runs.
void TF_Consch::criterionClick()
{
    const ChequeCriterion c = criterion();
    const bool dates = c == ChequeCriterion::Periodo || c == ChequeCriterion::Vencimento;
    const bool value = c == ChequeCriterion::Valor;
    // A criterion left out of this map would get an empty label, since value() returns an empty
    // string for a missing key; a new criterion needs its entry here.
    static const QMap<ChequeCriterion, QString> labels{{ChequeCriterion::Periodo, QStringLiteral("Período:")},
                                                       {ChequeCriterion::Vencimento, QStringLiteral("Período:")},
                                                       {ChequeCriterion::Emitente, QStringLiteral("Cliente:")},
                                                       {ChequeCriterion::Cheque, QStringLiteral("Cheque:")},
                                                       {ChequeCriterion::Banco, QStringLiteral("Banco:")},
                                                       {ChequeCriterion::Pedido, QStringLiteral("Pedido:")},
                                                       {ChequeCriterion::Destino, QStringLiteral("Destino:")},
                                                       {ChequeCriterion::Valor, QStringLiteral("Valores:")}};
    ui->Label1->setText(labels.value(c));
    // Exactly one kind of input is shown. For Valor, dates is false and value true: Edit2 and
    // Label2 appear, Edit1 and both dates go. For Banco both are false and only Edit1 is left.
    ui->MaskEdit1->setVisible(dates);
    ui->MaskEdit2->setVisible(dates);
    ui->Label2->setVisible(dates || value);
    ui->Edit1->setVisible(!dates && !value);
    ui->Edit2->setVisible(value);
    // Each click on a date criterion puts both dates back to today, dropping a period typed
    // before. Focus goes to the first date, so that Enter leads on towards the second, whose exit
    // searches.
    if (dates) {
        ui->MaskEdit1->setDate(QDate::currentDate());
        ui->MaskEdit2->setDate(QDate::currentDate());
        ui->MaskEdit1->setFocus();
    } else {
        (value ? static_cast<QLineEdit*>(ui->Edit2) : ui->Edit1)->setFocus();
    }
}

// Leaves the criterion and the boxes out of the query. To combine them with the new status, the
// user must type again or leave the second date again.
void TF_Consch::statusClick()
{
    run(chequesByStatus(status()), false);
}

// With either date invalid, the list stays as it is.
void TF_Consch::MaskEdit2Exit()
{
    if (!ui->MaskEdit1->date().isValid() || !ui->MaskEdit2->date().isValid())
        return;
    // An empty result is not announced, or merely passing through the box would raise a message
    // each time.
    run(chequesByPeriod(criterion(), status(), ui->MaskEdit1->date(), ui->MaskEdit2->date()), false, criterion(),
        ui->MaskEdit1->date(), ui->MaskEdit2->date());
}

// The message for an empty result can therefore appear in the middle of typing, at the first
// character that matches nothing.
void TF_Consch::Edit1Change()
{
    run(chequesByText(criterion(), status(), ui->Edit1->text()), true, criterion());
}

// Names Valor outright because criterionClick() shows Edit2 for that criterion alone.
void TF_Consch::Edit2Change()
{
    run(chequesByText(ChequeCriterion::Valor, status(), ui->Edit2->text()), true, ChequeCriterion::Valor);
}

// Goes by the last search. After a search by Vencimento, clicking Emitente without typing still
// prints the Vencimento title with its dates, which is what the rows are. The criterion was stored
// as an int and is cast back here.
QString TF_Consch::printTitle() const
{
    if (!run_.has(QStringLiteral("criterio")))
        return QStringLiteral("Relação de Cheques");
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    return chequeListTitle(static_cast<ChequeCriterion>(run_.value(QStringLiteral("criterio")).toInt()),
                           run_.from().toString(fmt), run_.to().toString(fmt));
}

void TF_Consch::BitBtn1Click()
{
    // The rows go to print as the dataset holds them, with no column reworked on the way. The
    // widths add up to 890, and EMITENTE and DESTINO take 350 of that.
    ChequeListLayout layout(listRows(*Query1_), ctx_.companyName, printTitle(),
                            {{QStringLiteral("Cliente/Emitente"), QStringLiteral("EMITENTE"), 170},
                             {QStringLiteral("Banco"), QStringLiteral("BANCO"), 45},
                             {QStringLiteral("Agência"), QStringLiteral("AGENCIA"), 55},
                             {QStringLiteral("Conta"), QStringLiteral("CONTA"), 75},
                             {QStringLiteral("Nº Cheque"), QStringLiteral("DOCUMENTO"), 75},
                             {QStringLiteral("Data"), QStringLiteral("DATA"), 70, kConschDate},
                             {QStringLiteral("Vcto"), QStringLiteral("DTVEN"), 70, kConschDate},
                             {QStringLiteral("Valor"), QStringLiteral("VALOR"), 90, kConschAmount, true},
                             {QStringLiteral("Destino"), QStringLiteral("DESTINO"), 180},
                             {QStringLiteral("Pedido"), QStringLiteral("PEDIDO"), 60}},
                            {{QStringLiteral("Total:"), {}}}, true, ctx_.preprintedHeader());
    kit::report::preview(layout, this);
}

}  // namespace finance::cheques
