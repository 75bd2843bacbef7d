/*
 * Lists cheques in a grid and acts on the row it stands on. The opening list and the three
 * searches (period, number, drawer) all go through run(), which reloads Query1_ and then the
 * destination box. Setting a destination or switching a write-off takes the current row's CODIGO,
 * hands the change to a function given ctx_, and refreshes the list only if that function returns
 * true. Printing uses whatever rows Query1_ holds at that moment.
 */
#include "finance/cheques/U_Destch.h"

#include "finance/cheques/ChequeDestination.h"
#include "finance/cheques/ChequeListLayout.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Destch.h"

namespace finance::cheques {

using kit::text::Money;
using kit::ui::prompts;

namespace {
const QString kDestchDate = QStringLiteral("dd/MM/yyyy");
const QString kDestchAmount = QStringLiteral("#########,0.00");
}  // namespace

TF_Destch::TF_Destch(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Destch>()), ctx_(ctx)
{
    ui->setupUi(this);
    move(120, 139);
    // The form's own statements are all selects and its changes are not handed this transaction,
    // so ending it in a rollback drops no work.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Query1_ = std::make_unique<kit::db::DataSet>(*tr_);
    Query1_->setKeyFields({QStringLiteral("CODIGO")});
    auto* model = new kit::db::DataSetModel(Query1_.get(), this);
    model->setColumns(
        {{QStringLiteral("BX"), QStringLiteral("BX"), 30, {}, Qt::AlignCenter},
         {QStringLiteral("DOCUMENTO"), QStringLiteral("DOCUMENTO"), 90},
         {QStringLiteral("DTVEN"), QStringLiteral("DTVEN"), 80, kDestchDate},
         {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, kDestchAmount, Qt::AlignRight | Qt::AlignVCenter},
         {QStringLiteral("EMITENTE"), QStringLiteral("EMITENTE"), 220},
         {QStringLiteral("DESTINO"), QStringLiteral("DESTINO"), 250}});
    ui->DBGrid1->setDataSetModel(model);
    const QDate today = QDate::currentDate();
    for (kit::ui::DateEdit* d : {ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit3})
        d->setDate(today);
    // The opening list ignores the period boxes just set to today, and an empty table brings up no
    // message.
    run(QStringLiteral("Select * from Cheques Order By Data"), {}, false);

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    kit::ui::onExit(ui->MaskEdit2, this, [this] { MaskEdit2Exit(); });
    onClicked(ui->Button1, this, [this] { Button1Click(); });
    // textEdited fires on the user's typing and not on setText, so each edit of the drawer runs
    // the search again.
    onEvent(ui->Edit3, &QLineEdit::textEdited, this, [this] { Edit3Change(); });
    kit::ui::onExit(ui->Edit1, this, [this] { Edit1Exit(); });
    onEvent(Query1_.get(), &kit::db::DataSet::scrolled, this, [this] { showDestination(); });
    onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    onClicked(ui->BitBtn1, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full types. Query1_ is declared after tr_, so it is destroyed before the
// transaction it reads through.
TF_Destch::~TF_Destch() = default;

// The destination box is filled again before any message appears, so an empty result has already
// cleared the old row's text.
void TF_Destch::run(const QString& sql, const QVariantMap& params, bool reportEmpty)
{
    Query1_->close();
    Query1_->setSql(sql);
    Query1_->bindAll(params);
    Query1_->open();
    showDestination();
    if (reportEmpty && Query1_->isEmpty())
        prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void TF_Destch::showDestination()
{
    const QSignalBlocker quiet(ui->Edit1);
    ui->Edit1->setText(Query1_->isActive() && !Query1_->isEmpty() ? Query1_->field(QStringLiteral("DESTINO")).asString()
                                                                  : QString());
}

void TF_Destch::MaskEdit2Exit()
{
    // An invalid date at either end leaves the present list as it is.
    if (!ui->MaskEdit1->date().isValid() || !ui->MaskEdit2->date().isValid())
        return;
    // A column name cannot be a bound parameter, so it is put into the text, from two fixed names
    // only. With RadioButton2 checked the condition becomes DATA >= :ini and DATA <= :fim, both
    // days included.
    const QString column = ui->RadioButton2->isChecked() ? QStringLiteral("DATA") : QStringLiteral("DTVEN");
    run(QStringLiteral("Select * from Cheques Where %1 >= :ini and %1 <= :fim Order By %1").arg(column),
        {{QStringLiteral("ini"), ui->MaskEdit1->date()}, {QStringLiteral("fim"), ui->MaskEdit2->date()}}, false);
}

void TF_Destch::Button1Click()
{
    // Finds the typed text anywhere in the number, whatever the period: 12 becomes %12% and
    // matches 0123 as well as 512.
    run(QStringLiteral("SELECT * FROM CHEQUES WHERE UPPER(DOCUMENTO) LIKE :N Order By DATA"),
        {{QStringLiteral("N"), QVariant(u'%' + ui->Edit2->text().toUpper() + u'%')}}, true);
}

void TF_Destch::Edit3Change()
{
    // Always by entry date, whatever the radio says.
    run(QStringLiteral("SELECT * FROM CHEQUES WHERE DATA >= :ini AND DATA <= :fim AND UPPER(EMITENTE) LIKE :N "
                       "Order By DATA"),
        {{QStringLiteral("ini"), ui->MaskEdit1->date()},
         {QStringLiteral("fim"), ui->MaskEdit2->date()},
         {QStringLiteral("N"), QVariant(u'%' + ui->Edit3->text().toUpper() + u'%')}},
        true);
}

void TF_Destch::Edit1Exit()
{
    // An empty or blank box writes nothing, so clearing it does not erase a stored destination.
    const QString destino = ui->Edit1->text().trimmed();
    if (destino.isEmpty() || !Query1_->isActive() || Query1_->isEmpty())
        return;
    if (setDestination(ctx_, Query1_->field(QStringLiteral("CODIGO")).asInt(), destino))
        Query1_->refresh();
}

void TF_Destch::BitBtn2Click()
{
    if (!Query1_->isActive() || Query1_->isEmpty())
        return;
    if (toggleWriteOff(ctx_, Query1_->field(QStringLiteral("CODIGO")).asInt(), ui->MaskEdit3->date()))
        Query1_->refresh();
}

void TF_Destch::BitBtn3Click()
{
    // Builds the amount function of a total: the row's VALOR if PRED equals the mark, or if PRED
    // is empty when the mark is null, else an empty Money. A row of 100.00 with PRED 1 gives
    // 100.00 to COMPENSADOS and nothing to A COMPENSAR; a PRED with other text counts in neither.
    const auto marked = [](const char* mark) {
        return [mark](const kit::report::RowSource& r) {
            const QString p = r.value(QStringLiteral("PRED")).toString();
            return (mark ? p == QLatin1String(mark) : p.isEmpty())
                       ? Money::fromVariant(r.value(QStringLiteral("VALOR")))
                       : Money();
        };
    };
    ChequeListLayout layout(listRows(*Query1_), ctx_.companyName, QStringLiteral("Relação de Cheques Para Conferência"),
                            {{QStringLiteral("BX"), QStringLiteral("PRED"), 30},
                             {QStringLiteral("Cheque"), QStringLiteral("DOCUMENTO"), 80},
                             {QStringLiteral("Data"), QStringLiteral("DATA"), 75, kDestchDate},
                             {QStringLiteral("Valor"), QStringLiteral("VALOR"), 95, kDestchAmount, true},
                             {QStringLiteral("Emitente"), QStringLiteral("EMITENTE"), 220},
                             {QStringLiteral("Destino"), QStringLiteral("DESTINO"), 220}},
                            {{QStringLiteral("TOTAL...:"), {}},
                             {QStringLiteral("COMPENSADOS:"), marked("1")},
                             {QStringLiteral("A COMPENSAR:"), marked(nullptr)}},
                            false, ctx_.preprintedHeader());
    kit::report::preview(layout, this);
}

}  // namespace finance::cheques
