/*
 * Dialog that loads an order by number, takes an installer from a list and marks the order's
 * labour items. Leaving Edit1 sets order_ and fills Qy_Movimento1, and the actions test both
 * before doing anything. Writing is left to the InstallationSchedule functions, which commit in
 * their own transactions; reloadItems then reopens the list so that the grid shows the new marks.
 * The installer is the current row of Qy_Terc, which typing in Edit2 narrows.
 */
#include "operations/installation/scheduling/U_Agencol.h"

#include "ui_U_Agencol.h"

#include "operations/installation/scheduling/U_Impordcol.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace operations::installation {

using kit::ui::prompts;

TF_Agencol::TF_Agencol(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Agencol>()),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    move(120, 139);
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Label2 = ui->Label2;
    MaskEdit1 = ui->MaskEdit1;
    EvDBGrid3D2 = ui->EvDBGrid3D2;
    EvDBGrid3D1 = ui->EvDBGrid3D1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    Qy_Movimento1 = new kit::db::DataSet(*tr_, this);
    Qy_Terc = new kit::db::DataSet(*tr_, this);
    // Titles hold accents and go through fromUtf8; field names and formats are plain ASCII, so
    // QLatin1String is enough. An empty format means none is set.
    auto c = [](const char* field, const char* title, int width, const char* format = "") {
        return kit::db::GridColumn{QLatin1String(field), QString::fromUtf8(title), width, QLatin1String(format)};
    };
    auto* items = new kit::db::DataSetModel(Qy_Movimento1, EvDBGrid3D2);
    items->setColumns({c("OC", "OM", 30), c("N_VENDAS", "VENDA", 60), c("DATA", "DATA", 80, "dd/MM/yyyy"),
                       c("DESCRICAO", "DESCRIÇÃO", 260), c("QTDE", "QTDE", 60, "#,##0.00"), c("UM", "UN", 35),
                       c("AMBIENTE", "AMBIENTE", 140), c("DESCRICAO1", "SERVIÇO", 180)});
    EvDBGrid3D2->setDataSetModel(items);
    auto* installers = new kit::db::DataSetModel(Qy_Terc, EvDBGrid3D1);
    installers->setColumns({c("CODIGO", "CÓDIGO", 60), c("NOME", "NOME", 260), c("CELULAR", "CELULAR", 110)});
    EvDBGrid3D1->setDataSetModel(installers);

    MaskEdit1->setDate(QDate::currentDate());
    // Both marking buttons wait for an order with items. Printing stays enabled and relies on
    // orderLoaded() alone.
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    Qy_Terc->setSql(QStringLiteral("Select * from TERCERIZADO Order By Nome"));
    Qy_Terc->open();

    kit::ui::onExit(Edit1, this, &TF_Agencol::Edit1Exit);
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, &TF_Agencol::Edit2Change);
    // Leaving the date enables the button even with no order loaded, which is why ConfirmaClick
    // has to check for one itself.
    kit::ui::onExit(MaskEdit1, this, [this] { BitBtn1->setEnabled(true); });
    kit::ui::onEvent(EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { itemDoubleClick(); });
    kit::ui::onClicked(BitBtn1, this, &TF_Agencol::ConfirmaClick);
    kit::ui::onClicked(BitBtn2, this, &TF_Agencol::MarcarTodosClick);
    kit::ui::onClicked(BitBtn3, this, &TF_Agencol::ImprimirClick);
    kit::ui::onClicked(BitBtn4, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

TF_Agencol::~TF_Agencol() = default;

void TF_Agencol::Edit2Change(const QString& text)
{
    // Narrowing the list also changes the installer the next mark will use, since
    // chosenInstaller() reads this dataset. Typing "sil" binds '%SIL%'.
    Qy_Terc->close();
    Qy_Terc->setSql(QStringLiteral("Select * from TERCERIZADO where UPPER(NOME) LIKE :N Order By Nome"));
    Qy_Terc->bind(QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%')));
    Qy_Terc->open();
}

std::optional<Installer> TF_Agencol::chosenInstaller() const
{
    // No installer in the list: the items keep the installer they have.
    if (!Qy_Terc->isActive() || Qy_Terc->isEmpty())
        return std::nullopt;
    // No click is needed to choose: as soon as the list has rows, the current one counts. To mark
    // without an installer, the list must be empty, as after a search with no match.
    return Installer{Qy_Terc->field(QStringLiteral("CODIGO")).asInt(),
                     Qy_Terc->field(QStringLiteral("NOME")).asString()};
}

void TF_Agencol::Edit1Exit()
{
    // Leaving the field empty changes nothing: an order loaded before stays loaded, with its items
    // and buttons.
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    MaskEdit1->setDate(QDate::currentDate());
    // Nothing of the order before stays on show while this number is read:
    // its client's name and its buttons come back only with items to schedule.
    Label2->clear();
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    // Text that is not a number gives no value, skips the query and ends in the same "not found"
    // message as an unknown number.
    const std::optional<int> n = kit::text::parseInt(text);
    kit::db::Transaction tr(ctx_.database());
    QString client;
    bool found = false;
    if (n) {
        // An order of another TIPO is treated as not found, even when its number exists.
        kit::db::Query head(tr, QStringLiteral("select NOMCLI from MOVIMENTO where CODIGO = :c and TIPO = '2'"));
        head.bind(QStringLiteral("c"), *n);
        head.open();
        found = !head.eof();
        if (found)
            client = head.field(QStringLiteral("NOMCLI")).asString();
    }
    if (!found) {
        // 0 stands for no order. Closing the items with it keeps the previous order's rows from
        // being marked under a number that was refused.
        order_ = 0;
        Qy_Movimento1->close();
        prompts().information(kOrderNotFound);
        Edit1->setFocus();
        return;
    }
    // Set before the items are known, so an order without any leaves order_ filled. For that
    // reason orderLoaded() also tests for an empty list, and the buttons are enabled only past the
    // check below.
    order_ = *n;
    reloadItems(0);
    if (Qy_Movimento1->isEmpty()) {
        prompts().information(kNothingToSchedule);
        return;
    }
    Label2->setText(client);
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
}

void TF_Agencol::reloadItems(int keepItem)
{
    // The marks are written past this dataset, so it is closed and opened again to show them.
    Qy_Movimento1->close();
    Qy_Movimento1->setSql(
        QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :n and TIPO_ITEM = '4' order by I_VENDAS"));
    Qy_Movimento1->bind(QStringLiteral("n"), order_);
    Qy_Movimento1->open();
    // Reopening loses the cursor. Passing 812 returns the user to item 812; 0 means that no item
    // is to be found again.
    if (keepItem)
        Qy_Movimento1->locate(QStringLiteral("I_VENDAS"), keepItem);
}

bool TF_Agencol::orderLoaded()
{
    if (order_ && Qy_Movimento1->isActive() && !Qy_Movimento1->isEmpty())
        return true;
    prompts().information(kNoOrderLoaded);
    return false;
}

void TF_Agencol::ConfirmaClick()
{
    if (!orderLoaded())
        return;
    // The text is checked as a date first, so checkPlannedDate() is given only valid dates; the
    // two failures have different messages.
    const std::optional<QDate> planned = kit::text::parseDate(MaskEdit1->text());
    if (!planned || !planned->isValid()) {
        prompts().error(kit::text::notADate(MaskEdit1->text()));
        return;
    }
    const QString refusal = checkPlannedDate(*planned);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    // The key is read before the write and kept, because the reload needs it after the dataset has
    // been closed.
    const int item = Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt();
    scheduleItem(ctx_.database(), ctx_, item, chosenInstaller(), *planned, MaskEdit1->text());
    reloadItems(item);
}

void TF_Agencol::itemDoubleClick()
{
    // Same conditions as orderLoaded(), but without the message: a double click on an empty grid
    // does nothing.
    if (!order_ || !Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    const int item = Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt();
    toggleScheduled(ctx_.database(), item, chosenInstaller());
    reloadItems(item);
}

void TF_Agencol::MarcarTodosClick()
{
    if (!orderLoaded())
        return;
    scheduleAll(ctx_.database(), order_, chosenInstaller());
    // The marks concern the whole order, so there is no single item to return to.
    reloadItems(0);
}

void TF_Agencol::ImprimirClick()
{
    if (!orderLoaded())
        return;
    // Opened at the click, after the marks this dialog has already committed, instead of reading
    // through the long-lived tr_.
    kit::db::Transaction tr(ctx_.database());
    TF_Impordcol layout(readInstallationOrder(tr, order_));
    kit::report::preview(layout, this);
}

}  // namespace operations::installation
