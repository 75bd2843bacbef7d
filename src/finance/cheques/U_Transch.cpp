/*
 * Runs a dialog that moves cheques between two accounts, with one grid of CHEQUES due in a period
 * and one of the X_CHEQUES rows kept under the current user. Picks, removals and the final
 * confirmation go through transfer_, and the grids are then read again from the database instead
 * of being edited in place. Both datasets share tr_, a transaction that ends in a rollback,
 * because they serve only for reading. The period fields feed the first grid alone, and leaving
 * the second of them drops the picks before both lists are read again.
 */
#include "finance/cheques/U_Transch.h"

#include "finance/cheques/ChequePicks.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "ui_U_Transch.h"

namespace finance::cheques {

namespace {
const QString kTranschDate = QStringLiteral("dd/MM/yyyy");
const QString kTranschAmount = QStringLiteral("#########,0.00");
}  // namespace

TF_Transch::TF_Transch(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Transch>()), ctx_(ctx), transfer_(ctx)
{
    ui->setupUi(this);
    // Both datasets refer to this transaction, so it is created before them; the header also
    // declares it before them, so it is destroyed after them.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Query1_ = std::make_unique<kit::db::DataSet>(*tr_);
    Query2_ = std::make_unique<kit::db::DataSet>(*tr_);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    auto* inHandModel = new kit::db::DataSetModel(Query1_.get(), this);
    QVector<kit::db::GridColumn> cols;
    for (const char* f : {"CODIGO", "DATA", "BANCO", "N_BANCO", "CONTA", "DOCUMENTO", "VALOR", "DTVEN", "EMITENTE",
                          "PRED", "DESTINO", "PEDIDO", "DTBX", "BX", "DEVOLUCAO", "MOTIVO", "ALINEA", "CODEMP"}) {
        const QString name = QString::fromLatin1(f);
        kit::db::GridColumn c{name, name, 80};
        // VALOR replaces the whole column to get its own width, format and alignment; the date
        // fields keep the width of 80 and gain only a format.
        if (name == QLatin1String("VALOR"))
            c = {name, name, 90, kTranschAmount, right};
        else if (name == QLatin1String("DATA") || name == QLatin1String("DTVEN") || name == QLatin1String("DTBX") ||
                 name == QLatin1String("DEVOLUCAO"))
            c.format = kTranschDate;
        cols << c;
    }
    inHandModel->setColumns(cols);
    ui->DBGrid1->setDataSetModel(inHandModel);
    auto* chosenModel = new kit::db::DataSetModel(Query2_.get(), this);
    QVector<kit::db::GridColumn> chosenCols;
    for (const char* f : {"CODIGO", "DATA", "BANCO", "N_BANCO", "CONTA", "DOCUMENTO", "VALOR", "DTVEN", "EMITENTE",
                          "DESTINO", "PEDIDO", "DTBX", "BX", "USUARIO", "HISTORICO"}) {
        const QString name = QString::fromLatin1(f);
        kit::db::GridColumn c{name, name, 80};
        if (name == QLatin1String("VALOR"))
            c = {name, name, 90, kTranschAmount, right};
        else if (name == QLatin1String("DATA") || name == QLatin1String("DTVEN") || name == QLatin1String("DTBX"))
            c.format = kTranschDate;
        chosenCols << c;
    }
    chosenModel->setColumns(chosenCols);
    ui->DBGrid2->setDataSetModel(chosenModel);

    // Each item shows "CONTA - DESCRI" and carries CONTA alone as its data, which is what
    // Button1Click and chooseAccounts work with. Index -1 leaves both accounts unchosen.
    for (QComboBox* box : {ui->DBLookupComboBox1, ui->DBLookupComboBox2}) {
        kit::db::Query q(*tr_, QStringLiteral("Select CONTA, DESCRI from CONTAS order by CONTA"));
        for (q.open(); !q.eof(); q.next())
            box->addItem(q.field(0).asString() + QStringLiteral(" - ") + q.field(1).asString(), q.field(0).asString());
        box->setCurrentIndex(-1);
    }
    const QDate today = QDate::currentDate();
    // The dates must be set before readInHand, which binds the first two as its period; the list
    // therefore opens on cheques due today.
    for (kit::ui::DateEdit* d : {ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit3})
        d->setDate(today);
    transfer_.clear();
    readChosen();
    readInHand();

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    // Connected only after the first reading, so filling the fields above does not set off these
    // handlers. Only leaving MaskEdit2 reads a new period; leaving MaskEdit1 reads nothing.
    kit::ui::onExit(ui->MaskEdit2, this, [this] { MaskEdit2Exit(); });
    onEvent(ui->DBLookupComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { showAccount(ui->DBLookupComboBox1, ui->Label9); });
    onEvent(ui->DBLookupComboBox2, &QComboBox::currentIndexChanged, this,
            [this] { showAccount(ui->DBLookupComboBox2, ui->Label10); });
    onClicked(ui->Button1, this, [this] { Button1Click(); });
    onClicked(ui->Button2, this, [this] { Button2Click(); });
    onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    onClicked(ui->BitBtn2, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

TF_Transch::~TF_Transch() = default;

void TF_Transch::showAccount(QComboBox* box, QLabel* label)
{
    const QString text = box->currentText();
    // Takes everything after the first separator, so a description holding one itself stays whole:
    // "10 - CAIXA - LOJA" shows "CAIXA - LOJA". With no account chosen the label becomes empty.
    label->setText(text.section(QStringLiteral(" - "), 1));
}

void TF_Transch::chooseAccounts(const QString& debited, const QString& credited)
{
    // findData gives -1 for an unknown account, which leaves that box without a choice.
    ui->DBLookupComboBox1->setCurrentIndex(ui->DBLookupComboBox1->findData(debited));
    ui->DBLookupComboBox2->setCurrentIndex(ui->DBLookupComboBox2->findData(credited));
}

void TF_Transch::readInHand()
{
    Query1_->close();
    // kChequeInHand is pasted in as SQL text, while the dates are bound as parameters. Both ends
    // of the period are included.
    Query1_->setSql(QStringLiteral("select * from CHEQUES where DTVEN >= :ini and DTVEN <= :fim and %1 "
                                   "order by DTVEN, CODIGO")
                        .arg(kChequeInHand));
    Query1_->bind(QStringLiteral("ini"), ui->MaskEdit1->date());
    Query1_->bind(QStringLiteral("fim"), ui->MaskEdit2->date());
    Query1_->open();
}

void TF_Transch::readChosen()
{
    Query2_->close();
    Query2_->setSql(QStringLiteral("Select * from X_CHEQUES where USUARIO = :u order by CODIGO"));
    // X_CHEQUES is filtered by user, so rows picked under another user's name do not show here.
    Query2_->bind(QStringLiteral("u"), transfer_.user());
    Query2_->open();
    ui->RealEdit1->setMoney(transfer_.total());
    // The hold follows the list: it ends once no cheque is chosen, and begins only if not yet
    // active, so a second pick does not begin it again.
    if (Query2_->isEmpty())
        hold_.end();
    else if (!hold_.active())
        hold_.begin(QVariant(), {ui->MaskEdit1, ui->MaskEdit2});
}

void TF_Transch::MaskEdit2Exit()
{
    // The picks go first, so that readChosen finds the emptied list and ends the hold before the
    // new period is read.
    transfer_.clear();
    readChosen();
    readInHand();
}

void TF_Transch::Button1Click()
{
    if (!Query1_->isActive() || Query1_->isEmpty())
        return;
    // An unchosen box passes an empty string, and add is left to decide on it; when it returns
    // false the chosen list stays as it was.
    const auto account = [](QComboBox* box) {
        return box->currentIndex() < 0 ? QString() : box->currentData().toString();
    };
    if (transfer_.add(Query1_->field(QStringLiteral("CODIGO")).asInt(), account(ui->DBLookupComboBox1),
                      account(ui->DBLookupComboBox2), ui->MaskEdit3->date()))
        readChosen();
}

void TF_Transch::Button2Click()
{
    if (!Query2_->isActive() || Query2_->isEmpty())
        return;
    transfer_.remove(Query2_->field(QStringLiteral("CODIGO")).asInt());
    readChosen();
}

void TF_Transch::BitBtn1Click()
{
    // A transfer that is not confirmed leaves both lists and the hold untouched, so the user can
    // correct the entry and try again.
    if (!transfer_.confirm(ui->Edit1->text(), ui->MaskEdit3->date()))
        return;
    readChosen();
    // The cheques moved are no longer in hand: read the list again.
    readInHand();
}

}  // namespace finance::cheques
