#include "finance/cheques/U_Cheques.h"

#include "finance/cheques/ChequeRegister.h"
#include "finance/cheques/OrderCheques.h"
#include "finance/receivables/U_Recebimento.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Cheques.h"

#include <QEvent>

namespace finance::cheques {

namespace {
const QString kDataInvalida = QStringLiteral("Data inválida!");

// An instalment without a date gives the box no date, never a date the
// database cannot hold.
QVariant dateOrNothing(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}
}  // namespace

QStringList clientBankList()
{
    QStringList l = bankList();
    l.removeAll(QStringLiteral("136 - Banco Unicred"));
    l.replaceInStrings(QStringLiteral("070 - BRB - Banco de Brasília S.A"),
                       QStringLiteral("070 - Banco de Brasilia S.A."));
    return l;
}

registers::RegisterSpec TF_Cheques::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("CHEQUES");
    s.listSql = QStringLiteral("Select * from Cheques Where Cliente = :cliente Order by Codigo");
    s.generator = QStringLiteral("GEN_CHEQUES_ID");
    s.alterByState = true;
    return s;
}

TF_Cheques::TF_Cheques(QWidget* parent)
    : RegisterForm(registerSpec(), parent, registers::currentContext()), ui(std::make_unique<Ui::TF_Cheques>())
{
    if (receivables::F_Recebimento && receivables::F_Recebimento->current())
        inst_ = *receivables::F_Recebimento->current();
    setup();
}

TF_Cheques::TF_Cheques(const receivables::Instalment& instalment, QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Cheques>()), inst_(instalment)
{
    setup();
}

TF_Cheques::~TF_Cheques() = default;

void TF_Cheques::setup()
{
    ui->setupUi(this);
    query().bind(QStringLiteral("cliente"), inst_.cCliente);
    const char* fields[] = {"BANCO", "N_BANCO",   "AGENCIA", "CONTA", "EMITENTE",
                            "DATA",  "DOCUMENTO", "DTVEN",   "VALOR", "PEDIDO"};
    QWidget* boxes[] = {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5,
                        ui->DBEdit6, ui->DBEdit7, ui->DBEdit8, ui->DBEdit9, ui->DBEdit10};
    QList<QWidget*> all;
    for (int i = 0; i < 10; ++i) {
        all << boxes[i];
        if (auto* d = qobject_cast<kit::ui::DateEdit*>(boxes[i]))
            link().bind(d, QLatin1String(fields[i]));
        else if (auto* r = qobject_cast<kit::ui::RealEdit*>(boxes[i]))
            link().bind(r, QLatin1String(fields[i]));
        else
            link().bind(static_cast<QLineEdit*>(boxes[i]), QLatin1String(fields[i]));
    }
    const QString date = QStringLiteral("dd/MM/yyyy");
    showInGrid(ui->DBGrid1,
               {{QStringLiteral("BANCO"), QStringLiteral("BANCO"), 50},
                {QStringLiteral("N_BANCO"), QStringLiteral("N_BANCO"), 150},
                {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 60},
                {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
                {QStringLiteral("EMITENTE"), QStringLiteral("EMITENTE"), 180},
                {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, date},
                {QStringLiteral("PRED"), QStringLiteral("PRED"), 40},
                {QStringLiteral("DTVEN"), QStringLiteral("DTVEN"), 80, date},
                {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("###########,0.00")}});
    useNavigator(ui->DBNavigator1);
    setArrowNavigation(true);
    ui->ComboBox1->addItem(QString());
    ui->ComboBox1->addItems(clientBankList());
    kit::ui::onExit(ui->ComboBox1, this, [this] { chooseBank(); });

    // A new cheque starts from what the instalment says; the cashier may
    // type over any of it.
    core().onAppend = [this](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("EMITENTE"), inst_.cliente);
        ds.setValue(QStringLiteral("DATA"), dateOrNothing(inst_.dtlan));
        ds.setValue(QStringLiteral("DTVEN"), dateOrNothing(inst_.dtven));
        ds.setValue(QStringLiteral("VALOR"), QVariant(inst_.valorPa));
        ds.setValue(QStringLiteral("PEDIDO"), inst_.cVenda);
    };
    core().fillBeforePost = [this](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("CLIENTE"), inst_.cCliente);
        alteredFrom_.reset();
        if (ds.state() == kit::db::DataSet::State::Edit)
            alteredFrom_ = figuresAsRead();
    };
    // The post holds the cheque's row: a cheque another seat handed over or
    // posted since the check before the question keeps its value and number.
    core().withinSave = [this](kit::db::Transaction& tr) {
        if (!alteredFrom_)
            return;
        const int codigo = query().field(QStringLiteral("CODIGO")).asInt();
        if (keptFiguresChanged(tr, codigo, *alteredFrom_, storedFigures(tr, codigo)))
            throw kit::db::DbError(kChequeNaoAltera);
    };
    core().checkBeforeSave = [this] { return chequeTyped(); };
    setupPattern({.first = ui->DBEdit1, .editable = all, .blank = all});
    for (QWidget* w : std::initializer_list<QWidget*>{ui->DBEdit5, ui->DBEdit6, ui->DBEdit8, ui->DBEdit9, ui->DBEdit10})
        w->installEventFilter(this);
}

// The newest cheque of the client: Alterar and Excluir act on it at once.
void TF_Cheques::listOpened()
{
    if (!query().isEmpty())
        query().last();
}

bool TF_Cheques::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && watched->isWidgetType())
        kit::ui::guarded([&] { boxEntered(static_cast<QWidget*>(watched)); });
    return RegisterForm::eventFilter(watched, e);
}

// "EMITENTE", "DATA", "VENCIMENTO", "VALOR" and "Nº DO PEDIDO" take the
// instalment's client, entry date, due date, value and order on entering;
// the cashier may type over them. An altered cheque keeps what it holds:
// only an empty box is filled, so passing through the boxes with Enter to
// fix the branch never turns the cheque into the instalment.
void TF_Cheques::boxEntered(QWidget* box)
{
    kit::db::DataSet& ds = query();
    if (!ds.isEditing())
        return;
    const auto fill = [&](const QString& field, const QVariant& value) {
        if (value.isNull())
            return;  // the instalment has none: the box keeps what it holds
        if (ds.state() == kit::db::DataSet::State::Edit) {
            const QVariant held = ds.value(field);
            if (!held.isNull() && !held.toString().trimmed().isEmpty())
                return;
        }
        ds.setValue(field, value);
    };
    if (box == ui->DBEdit5)
        fill(QStringLiteral("EMITENTE"), inst_.cliente);
    else if (box == ui->DBEdit6)
        fill(QStringLiteral("DATA"), dateOrNothing(inst_.dtlan));
    else if (box == ui->DBEdit8)
        fill(QStringLiteral("DTVEN"), dateOrNothing(inst_.dtven));
    else if (box == ui->DBEdit9)
        fill(QStringLiteral("VALOR"), QVariant(inst_.valorPa));
    else if (box == ui->DBEdit10)
        fill(QStringLiteral("PEDIDO"), inst_.cVenda);
}

// A cheque is kept with its entry and due dates and a value: an empty or
// impossible date, or a value of zero or below, is told before the
// question, and the cheque stays as typed.
bool TF_Cheques::chequeTyped()
{
    for (kit::ui::DateEdit* d : {ui->DBEdit6, ui->DBEdit8}) {
        if (d->isEmpty() || !d->isAcceptable()) {
            kit::ui::prompts().information(d->isEmpty() ? kDataInvalida : d->refusal());
            d->setFocus();
            return false;
        }
    }
    if (!chequeValueValid(ui->DBEdit9->money())) {
        kit::ui::prompts().information(kValorCheque);
        ui->DBEdit9->setFocus();
        return false;
    }
    // A cheque handed over, written off, transferred or posted keeps the
    // value and number its rows were written with.
    if (query().state() == kit::db::DataSet::State::Edit &&
        keptFiguresChanged(core().transaction(), query().field(QStringLiteral("CODIGO")).asInt(), figuresAsRead(),
                           {ui->DBEdit9->money(), ui->DBEdit7->text()})) {
        kit::ui::prompts().information(kChequeNaoAltera);
        ui->DBEdit9->setFocus();
        return false;
    }
    return true;
}

ChequeFigures TF_Cheques::figuresAsRead()
{
    return {kit::text::Money::fromVariant(query().oldValue(QStringLiteral("VALOR"))),
            query().oldValue(QStringLiteral("DOCUMENTO")).toString()};
}

void TF_Cheques::chooseBank()
{
    const QString item = ui->ComboBox1->currentText();
    if (item.isEmpty() || !query().isEditing())
        return;
    query().setValue(QStringLiteral("BANCO"), bankCode(item));
    query().setValue(QStringLiteral("N_BANCO"), bankName(item));
    ui->DBEdit3->setFocus();
}

// A cheque that left the shop's hands, or whose receipt stands in the cash
// book, stays; asked again, under the row's lock, inside the delete.
bool TF_Cheques::bt_excluirClick()
{
    if (query().isEmpty())
        return RegisterForm::bt_excluirClick();
    const int codigo = query().field(QStringLiteral("CODIGO")).asInt();
    core().withinDelete = [codigo](kit::db::Transaction& tr) {
        if (!holdForDeletion(tr, codigo))
            throw kit::db::DbError(kChequeNaoExclui);
    };
    const bool done = core().excluiUnlessUsed([codigo](kit::db::Transaction& tr) { return chequeKept(tr, codigo); },
                                              kChequeNaoExclui);
    core().withinDelete = nullptr;
    blankBoxes();
    return refreshed(done);
}

bool TF_Cheques::bt_incluiClick()
{
    const bool done = RegisterForm::bt_incluiClick();
    ui->ComboBox1->setEnabled(done);
    return done;
}

bool TF_Cheques::bt_alterarClick()
{
    const bool done = RegisterForm::bt_alterarClick();
    ui->ComboBox1->setEnabled(done);
    return done;
}

bool TF_Cheques::bt_gravaClick()
{
    const bool done = RegisterForm::bt_gravaClick();
    if (done)
        ui->ComboBox1->setEnabled(false);
    return done;
}

bool TF_Cheques::bt_cancelaClick()
{
    // "Não" keeps the edit going, its bank list on
    const bool done = RegisterForm::bt_cancelaClick();
    if (done)
        ui->ComboBox1->setEnabled(false);
    return done;
}

}  // namespace finance::cheques
