#include "access/maintenance/U_Corrigeos.h"

#include "ui_U_Corrigeos.h"

#include "access/maintenance/CellEdits.h"
#include "access/maintenance/OrderCorrections.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"
#include "shell/Dm.h"

#include <QKeyEvent>
#include "kit/ui/EnterNavigation.h"

namespace admin::maintenance {

TF_Corrigeos::TF_Corrigeos(QWidget* parent)
    : QDialog(parent),
      IBTransaction1(shell::dm->database(), kit::db::EndAction::Rollback),
      Qy_Moventrega(IBTransaction1),
      Qy_Moventrega1(IBTransaction1),
      tMovimento1(IBTransaction1),
      ui(std::make_unique<Ui::TF_Corrigeos>()),
      headers_(&Qy_Moventrega),
      items_(&Qy_Moventrega1),
      orderItem_(&tMovimento1)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Qy_Moventrega.setSql(QStringLiteral("select * from MOVENTREGA order by CODIGO"));
    Qy_Moventrega1.setSql(QStringLiteral("select * from MOVENTREGA1 where TIPO = '1' and COD_ITEM is not null"));
    // the order item the current service-order item comes from
    tMovimento1.setSql(QStringLiteral("select * from MOVIMENTO1 where I_VENDAS = :COD_ITEM"));
    tMovimento1.setUpdateTable(QStringLiteral("MOVIMENTO1"), {QStringLiteral("I_VENDAS")});
    tMovimento1.setMaster(&Qy_Moventrega1, {{QStringLiteral("COD_ITEM"), QStringLiteral("COD_ITEM")}});
    headers_.setAllColumns();
    items_.setAllColumns();
    orderItem_.setAllColumns();
    ui->DBGrid3->setDataSetModel(&headers_);
    ui->DBGrid1->setDataSetModel(&items_);
    ui->DBGrid2->setDataSetModel(&orderItem_);
    typeIntoEveryCell(*ui->DBGrid2, orderItem_, tMovimento1);

    kit::ui::onClicked(ui->BitBtn1, this, &TF_Corrigeos::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Corrigeos::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Corrigeos::BitBtn3Click);
    kit::ui::onEvent(ui->DBGrid3, &QAbstractItemView::clicked, this, &TF_Corrigeos::DBGrid3CellClick);
    ui->DBGrid3->installEventFilter(this);
    // The items listed are those of the header the user chose, by either
    // button, a press and a release on another row or a letter as by a
    // click; a search moves the header list through `chosen_`, and the
    // items are those of the header it stands on ("Executar" marks them).
    // The opening lists every service-order item.
    chosen_ = &kit::ui::followChosenRow(*ui->DBGrid3, this, [this] { DBGrid3CellClick(); });
}

TF_Corrigeos::~TF_Corrigeos() = default;

void TF_Corrigeos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] {
        Qy_Moventrega.open();
        Qy_Moventrega1.open();
        // the order item follows the service-order item listed current from
        // the start
        tMovimento1.open();
        headers_.setAllColumns();
        items_.setAllColumns();
        orderItem_.setAllColumns();
    });
}

void TF_Corrigeos::BitBtn1Click()
{
    QVariantList orderItems;
    for (int r = 0; r < Qy_Moventrega1.recordCount(); ++r)
        orderItems << Qy_Moventrega1.fieldAt(r, QStringLiteral("COD_ITEM")).value();
    ui->ProgressBar1->setValue(0);
    kit::ui::writeOrTell(
        [&] {
            markServiceOrderItems(shell::dm->database(), orderItems, [this](int done, int total) {
                ui->ProgressBar1->setMaximum(total);
                ui->ProgressBar1->setValue(done);
            });
        },
        kErroGravacaoMarcas);
    tMovimento1.refresh();
}

void TF_Corrigeos::BitBtn2Click()
{
    const std::optional<int> order = kit::text::parseInt(ui->Edit1->text());
    if (!order) {
        kit::ui::prompts().information(QStringLiteral("Informe o número do pedido."));
        return;
    }
    chosen_->moveByCode([&] {
        Qy_Moventrega.close();
        Qy_Moventrega.setSql(QStringLiteral("select * from MOVENTREGA where N_VENDA = :pedido order by CODIGO"));
        Qy_Moventrega.bind(QStringLiteral("pedido"), *order);
        Qy_Moventrega.open();
    });
}

void TF_Corrigeos::BitBtn3Click()
{
    Qy_Moventrega1.refresh();
    tMovimento1.refresh();
}

void TF_Corrigeos::DBGrid3CellClick()
{
    if (!Qy_Moventrega.isActive())
        return;
    // no header found: no items, nothing for "Executar" to mark
    const QVariant header =
        Qy_Moventrega.isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : Qy_Moventrega.value(QStringLiteral("CODIGO"));
    Qy_Moventrega1.close();
    Qy_Moventrega1.setSql(QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :codigo order by COD_ITEM"));
    Qy_Moventrega1.bind(QStringLiteral("codigo"), header);
    Qy_Moventrega1.open();
}

bool TF_Corrigeos::eventFilter(QObject* watched, QEvent* event)
{
    // a key released in the header list loads the items of the row it stands on
    if (watched == ui->DBGrid3 && event->type() == QEvent::KeyRelease)
        kit::ui::guarded([this] { DBGrid3CellClick(); });
    return QDialog::eventFilter(watched, event);
}

}  // namespace admin::maintenance
