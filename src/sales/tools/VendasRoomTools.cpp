/*
 * Puts two panels on the sales form, one to edit a room's text and one to number and reorder the
 * items, plus the deletion of a whole room and the F5 key that brings an item back to the entry
 * line. The handlers work on the form's own item rows, tMovitemp, and hand the storing of texts
 * and the deletion to RoomTools. The text editor is shared between rooms, so textRoom_ keeps which
 * room its content belongs to. The storing and deleting handlers first commit an open Transtemp.
 */
#include "sales/tools/VendasRoomTools.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/tools/PanelBuilder.h"
#include "sales/tools/RoomTools.h"
#include "sales/tools/VendasTools.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sales {

using kit::ui::prompts;

VendasRoomTools::VendasRoomTools(TF_Vendas& form) : QObject(&form), form_(form)
{
    // roomToolsOf finds the object by this exact name among the form's direct children, so the two
    // strings must stay equal.
    setObjectName(QStringLiteral("VendasRoomTools"));
    Ui::TF_Vendas& u = *form.ui;
    using namespace panels;

    Panel23 = frame(&form, QStringLiteral("Panel23"), 81, 300, 560, 230);
    // The room text's memo is this panel's.
    u.Memo4->setParent(Panel23);
    u.Memo4->setGeometry(8, 8, 544, 180);
    u.Memo4->setReadOnly(false);
    // Qt hides a widget when its parent changes, so without this call the memo would stay
    // invisible inside the panel.
    u.Memo4->show();
    BitBtn37 = button(Panel23, QStringLiteral("BitBtn37"), QStringLiteral("Gravar Texto"), 8, 196, 120);
    SpeedButton13 = button(Panel23, QStringLiteral("SpeedButton13"), QStringLiteral("X"), 520, 196, 32);
    kit::ui::onClicked(BitBtn37, this, &VendasRoomTools::BitBtn37Click);
    kit::ui::onClicked(SpeedButton13, this, [this] { Panel23->hide(); });
    kit::ui::onClicked(u.SpeedButton12, this, &VendasRoomTools::SpeedButton12Click);

    Panel24 = frame(&form, QStringLiteral("Panel24"), 10, 174, 900, 300);
    DBGrid9 = grid(Panel24, QStringLiteral("DBGrid9"), 8, 8, 884, 246);
    orderModel_ = new kit::db::DataSetModel(&form.tMovitemp, DBGrid9);
    // The sequence typed in the ordering grid is the only column it writes.
    orderModel_->setEditableColumn(0, [&form](int row, const QString& typed) {
        bool numeric = false;
        const int seq = typed.trimmed().toInt(&numeric);
        if (!numeric)
            return false;
        return kit::ui::guarded([&] {
            kit::db::DataSet& ds = form.tMovitemp;
            // The grid's row number serves as the dataset's row number, so the cursor has to stand
            // on the edited row before edit() is called. Posting does not reopen the items;
            // "Ordenar" does that.
            ds.moveTo(row);
            ds.edit();
            ds.setValue(QStringLiteral("COD2"), seq);
            ds.post();
        });
    });
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    orderModel_->setColumns(
        {{QStringLiteral("COD2"), QStringLiteral("SEQ."), 50},
         {QStringLiteral("COD_PRODUTO"), QStringLiteral("C.PROD."), 70},
         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 260},
         {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 70, QStringLiteral("#######,0.000"), right},
         {QStringLiteral("LARGURA"), QStringLiteral("LARG."), 70, QStringLiteral("#######,0.000"), right},
         {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 150},
         {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#########,0.00"), right},
         {QStringLiteral("QTDE_M2"), QStringLiteral("QTDE_M2"), 70, QStringLiteral("#######,0.000"), right},
         {QStringLiteral("PRECO_PRAZO"), QStringLiteral("VALOR"), 80, QStringLiteral("#########,0.00"), right}});
    DBGrid9->setDataSetModel(orderModel_);
    DBGrid9->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    BitBtn42 = button(Panel24, QStringLiteral("BitBtn42"), QStringLiteral("Ordenar"), 8, 264, 100);
    SpeedButton14 = button(Panel24, QStringLiteral("SpeedButton14"), QStringLiteral("Sair"), 800, 264, 90);
    kit::ui::onClicked(BitBtn42, this, &VendasRoomTools::BitBtn42Click);
    kit::ui::onClicked(SpeedButton14, this, &VendasRoomTools::SpeedButton14Click);

    for (const char* name : {"ExcluirAmbiente1", "OrdenarosItensDentro1"})
        form.item(QString::fromLatin1(name))->setEnabled(true);
    kit::ui::onTriggered(form.item(QStringLiteral("ExcluirAmbiente1")), this, [this] { ExcluirAmbiente1Click(); });
    kit::ui::onTriggered(form.item(QStringLiteral("OrdenarosItensDentro1")), this,
                         [this] { OrdenarosItensDentro1Click(); });
    // F5 is caught on the form's item grid before the grid handles it; see eventFilter.
    u.DBGrid2->installEventFilter(this);
    // The text and the order belong to the document on screen.
    form.documentScope().panel(Panel23);
    form.documentScope().panel(Panel24);
}

// A closed panel has nothing pending, whatever the memo still holds: closing with "X" lets the
// next itemRoomShown replace the text. With the panel open, RoomTools decides by the room and the
// memo's content.
bool VendasRoomTools::textPending() const
{
    const Ui::TF_Vendas& u = *form_.ui;
    return !Panel23->isHidden() &&
           RoomTools(form_.database(), form_.user()).textPending(textRoom(), u.Memo4->toPlainText());
}

// Until a room has been noted, the one in Edit15 stands for it.
QString VendasRoomTools::textRoom() const
{
    return textRoom_.isEmpty() ? form_.ui->Edit15->text() : textRoom_;
}

void VendasRoomTools::itemRoomShown(const QString& room, const QString& text)
{
    // Typed for its room and not stored: another item chosen meanwhile
    // neither drops it nor gives it to the other item's room.
    if (textPending())
        return;
    // Room and text change together, so "Gravar Texto" stores the memo under the room it was
    // loaded for even if Edit15 has changed since.
    textRoom_ = room;
    form_.ui->Memo4->setPlainText(text);
}

// Compares the effective room, not the bare field: with textRoom_ empty and "SALA" in Edit15,
// renaming SALA to COZINHA sets textRoom_ to COZINHA, and the text follows the new name.
void VendasRoomTools::roomRenamed(const QString& from, const QString& to)
{
    if (textRoom() == from)
        textRoom_ = to;
}

VendasRoomTools::~VendasRoomTools() = default;

bool VendasRoomTools::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_F5 && watched == form_.ui->DBGrid2) {
            // The key counts as handled even when DBGrid1KeyDown refuses or finds no row; other
            // keys go on to the grid.
            kit::ui::guarded([this, key] { DBGrid1KeyDown(key, *form_.ui->DBGrid2); });
            return true;
        }
    }
    return false;
}

void VendasRoomTools::ExcluirAmbiente1Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    const QString refusal = deleteRoomRefusal(u.RadioButton2->isChecked(), U_Vendas.VendaModo);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    kit::db::DataSet& ds = form_.tMovitemp;
    if (!ds.isActive() || ds.isEmpty())
        return;
    // Read before the deletion, since reopening the items below moves the cursor off this row.
    const QString room = ds.field(QStringLiteral("AMBIENTE")).asString();
    if (!prompts().confirm(room + kConfirmaExcluirAmbiente))
        return;
    // Pending work is committed before the room is deleted; if that commit fails, the user is told
    // and nothing is deleted.
    if (form_.Transtemp.isActive() &&
        !kit::ui::commitOrTell(form_.Transtemp, kit::ui::KeepOpen::Yes, kErroGravacaoVenda))
        return;
    const bool deleted =
        kit::ui::writeOrTell([&] { RoomTools(form_.database(), form_.user()).deleteRoom(room); }, kErroGravacaoVenda);
    // Runs after a failed deletion too, so the grid shows the rows as they are stored.
    kit::ui::moveByCode(ds, [this, &ds] {
        form_.scratch.openItems(ds, ItemOrder::ByRoomJoint);
        ds.first();
    });
    // The discount goes with the room deleted; refused, it stays as typed.
    if (deleted) {
        u.RealEdit9->setValue(0);
        u.RealEdit13->setValue(0);
        form_.totalsFollowItems();
    }
}

// With items present, the current row's room overwrites Edit15; with none, the room typed there is
// used. textRoom_ is set before the text is fetched, so the memo and its room agree.
void VendasRoomTools::SpeedButton12Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    const kit::db::DataSet& ds = form_.tMovitemp;
    if (ds.isActive() && !ds.isEmpty())
        u.Edit15->setText(ds.field(QStringLiteral("AMBIENTE")).asString());
    textRoom_ = u.Edit15->text();
    u.Memo4->setPlainText(RoomTools(form_.database(), form_.user()).textOf(textRoom_));
    panels::showAt(Panel23, 81);
    u.Memo4->setFocus();
}

void VendasRoomTools::BitBtn37Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    // A text goes into the document being edited, never into one only shown.
    if (U_Vendas.VendaModo != QLatin1String("1") && U_Vendas.VendaModo != QLatin1String("2")) {
        prompts().information(kAmbienteForaDeEdicao);
        return;
    }
    if (form_.Transtemp.isActive())
        form_.Transtemp.commitRetaining();
    const ToolOutcome out =
        RoomTools(form_.database(), form_.user()).storeText(textRoom(), u.Memo4->toPlainText(), u.Edit1->text());
    // On a refusal the memo keeps what was typed and gets the focus back, ready to be corrected.
    if (out.refused()) {
        prompts().information(out.refusal);
        u.Memo4->setFocus();
        return;
    }
    form_.scratch.openRoomTexts(form_.Qy_X_Hamb);
}

void VendasRoomTools::OrdenarosItensDentro1Click()
{
    // Ordering needs an empty VendaModo, the reverse of "Gravar Texto", which needs "1" or "2".
    if (!U_Vendas.VendaModo.isEmpty()) {
        prompts().information(kOrcamentoEmEdicao);
        return;
    }
    panels::showAt(Panel24, 10);
}

// Sequences are posted as each cell is entered; this reopens the items in ByRoom order and returns
// to the first row.
void VendasRoomTools::BitBtn42Click()
{
    kit::ui::moveByCode(form_.tMovitemp, [this] {
        form_.scratch.openItems(form_.tMovitemp, ItemOrder::ByRoom);
        form_.tMovitemp.first();
    });
}

void VendasRoomTools::SpeedButton14Click()
{
    Panel24->hide();
    form_.BitBtn4Click();
}

// Loads the grid's current item into the entry line. A client and a seller must be filled in
// first, as each missing one stops it with a message.
void VendasRoomTools::DBGrid1KeyDown(int key, const kit::ui::DbGrid& grid)
{
    if (key != Qt::Key_F5)
        return;
    Ui::TF_Vendas& u = *form_.ui;
    if (u.Edit5->text().trimmed().isEmpty()) {
        prompts().information(QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro..."));
        return;
    }
    if (form_.seller().isEmpty()) {
        prompts().information(QStringLiteral("É Obrigatório O Representante Comercial..."));
        return;
    }
    // The grid may show a copy of the items (the room being copied): the
    // form's items stand on the same row.
    const kit::db::DataSetModel* model = grid.dataSetModel();
    const kit::db::DataSet* shown = model ? model->dataSet() : nullptr;
    kit::db::DataSet& ds = form_.tMovitemp;
    if (!shown || !shown->isActive() || shown->isEmpty() || !ds.isActive())
        return;
    // A copy has its own cursor, so the form's row is matched by COD1; if no row matches, nothing
    // is loaded. When the grid shows the form's own dataset, the search is skipped.
    if (shown != &ds && !ds.locate(QStringLiteral("COD1"), shown->field(QStringLiteral("COD1")).value()))
        return;
    // The product is looked up before itemProductToLine runs, so both cursors are already placed
    // for the item.
    if (form_.Qy_Produtos.isActive())
        form_.Qy_Produtos.locate(QStringLiteral("CODIGO"), ds.field(QStringLiteral("COD_PRODUTO")).asString().toInt());
    form_.itemProductToLine();
    u.Label69->setText(ds.field(QStringLiteral("ITEM_SERV")).asString());
    for (QWidget* w : std::initializer_list<QWidget*>{u.RealEdit1, u.RealEdit2, u.RealEdit3})
        w->setEnabled(true);
    const SalesParams& p = form_.params();
    // Parameter 31 is tested first and wins over 20: it fixes the button at "%" and leaves
    // RealEdit4 as it was. With 31 not on, 20 off makes RealEdit4 editable; otherwise it is
    // enabled but read-only, so its value can be selected but not changed.
    if (p.on1(31)) {
        u.SpeedButton9->setText(QStringLiteral("%"));
        u.SpeedButton9->setEnabled(false);
    } else if (p.off1(20)) {
        u.RealEdit4->setEnabled(true);
        u.RealEdit4->setReadOnly(false);
    } else {
        u.SpeedButton9->setEnabled(false);
        u.RealEdit4->setEnabled(true);
        u.RealEdit4->setReadOnly(true);
    }
    u.BitBtn13->setEnabled(true);
    u.Edit15->setFocus();
}

void installRoomTools(TF_Vendas& form)
{
    // The constructor makes the form the parent, which then owns and deletes the object; no
    // pointer needs keeping.
    new VendasRoomTools(form);
}

VendasRoomTools* roomToolsOf(const TF_Vendas& form)
{
    // Null until installRoomTools has run for this form.
    return form.findChild<VendasRoomTools*>(QStringLiteral("VendasRoomTools"), Qt::FindDirectChildrenOnly);
}

}  // namespace sales
