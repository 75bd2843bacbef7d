/*
 * Changes the prices of the document being edited through two panels and a set of menu commands:
 * the line discount or increase, the majoration and its undoing, and zeroing or deleting by kind.
 * These commands share one path: checks, settle, the tool's own write to the database, reopenItems
 * to read the rows back, then the form's totals. Both grids show the form's one item dataset, so
 * its current record is the chosen row in each. A majoration and a line discount exclude each
 * other; documentMajoration and RealEdit25 carry that state. The production discount instead goes
 * to a stored document's orders.
 */
#include "sales/tools/VendasPriceTools.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/StoredHeader.h"
#include "sales/form/U_Vendas.h"
#include "sales/tools/KindCommands.h"
#include "sales/tools/LineDiscount.h"
#include "sales/tools/MajorationTool.h"
#include "sales/tools/PanelBuilder.h"
#include "sales/tools/PlanRedo.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace sales {

using kit::ui::prompts;

// The line discount's grid: its "D" column shows the seller's marks, kept
// apart from the item's brand.
class LineMarkModel : public kit::db::DataSetModel {
public:
    LineMarkModel(kit::db::DataSet* ds, const QSet<qint64>& marks, QObject* parent)
        : DataSetModel(ds, parent), marks_(marks)
    {}
    // Only the displayed text of column 0 is replaced; other roles and columns come from the base
    // model. The mark is looked up by COD1, so it stays with its item when the rows change order.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.column() == 0 && role == Qt::DisplayRole && dataSet()->isActive() &&
            index.row() < dataSet()->recordCount())
            return marks_.contains(dataSet()->fieldAt(index.row(), QStringLiteral("COD1")).asInt64())
                       ? QStringLiteral("X")
                       : QString();
        return DataSetModel::data(index, role);
    }
    void marksChanged()
    {
        // An empty model has no last row, and index(-1, 0) would be invalid.
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
    }

private:
    // A reference to the set held by the tools object, not a copy. The model is not told when the
    // set changes, so marksChanged or a reload of the items must follow a change.
    const QSet<qint64>& marks_;
};

namespace {

QVector<kit::db::GridColumn> lineColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // COD1 must stay the first column: LineMarkModel puts the "X" in column 0 whatever field
    // stands there.
    return {{QStringLiteral("COD1"), QStringLiteral("D"), 24},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 300},
            {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#########,0.00"), right},
            {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 70, QStringLiteral("#######,0.000"), right},
            {QStringLiteral("PRECO_UNIT"), QStringLiteral("VL. UNIT"), 90, QStringLiteral("#########,0.00"), right},
            {QStringLiteral("TOTAL_VISTA"), QStringLiteral("TOTAL"), 90, QStringLiteral("#########,0.00"), right},
            {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 180}};
}

}  // namespace

// The panels are built first, because the document scope registered below works on Panel22 and on
// the fields that clearRowChoice empties.
VendasPriceTools::VendasPriceTools(TF_Vendas& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("VendasPriceTools"));
    buildLinePanel();
    buildMajorationPanel();
    buildMenus();
    // The line discount and the majoration work on the document on screen.
    form.documentScope().panel(form.ui->Panel13, [this] { BitBtn21Click(); });
    form.documentScope().state(QStringLiteral("the line discount's room and material"), [this] { clearRowChoice(); });
    form.documentScope().panel(Panel22);
}

VendasPriceTools::~VendasPriceTools() = default;

// Fills Panel13, which comes from the form's own layout, with widgets made here and two fields
// taken over from the form. The panel ends hidden and is shown by the menu command.
void VendasPriceTools::buildLinePanel()
{
    Ui::TF_Vendas& u = *form_.ui;
    QFrame* p = u.Panel13;
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    p->setGeometry(10, 174, 900, 330);
    using namespace panels;
    Label60 = label(p, QStringLiteral("Desconto/Acréscimo por intens:"), 8, 4);
    DBGrid5 = grid(p, QStringLiteral("DBGrid5"), 8, 28, 884, 190);
    // Each model goes with its grid.
    lineModel_ = new LineMarkModel(&form_.tMovitemp, marks_, DBGrid5);
    lineModel_->setColumns(lineColumns());
    DBGrid5->setDataSetModel(lineModel_);
    label(p, QStringLiteral("Desconto"), 8, 226);
    u.RealEdit18->setParent(p);
    u.RealEdit18->setGeometry(70, 226, 80, 22);
    // Qt hides a widget when its parent changes, so it must be shown again; the same holds for
    // Edit58 below.
    u.RealEdit18->show();
    label(p, QStringLiteral("%"), 154, 226);
    CheckBox22 = check(p, QStringLiteral("CheckBox22"), QStringLiteral("Todos"), 180, 226, 70);
    CheckBox24 = check(p, QStringLiteral("CheckBox24"), QStringLiteral("Matéria Prima"), 250, 226, 110);
    CheckBox25 = check(p, QStringLiteral("CheckBox25"), QStringLiteral("Revenda"), 362, 226, 85);
    CheckBox26 = check(p, QStringLiteral("CheckBox26"), QStringLiteral("Serviço"), 450, 226, 80);
    CheckBox27 = check(p, QStringLiteral("CheckBox27"), QStringLiteral("Mão de Obra"), 532, 226, 110);
    // Ticked before the handlers are connected, so this default does not run kindBoxToggled.
    CheckBox22->setChecked(true);
    BitBtn20 = button(p, QStringLiteral("BitBtn20"), QStringLiteral("Confirma"), 650, 224, 110);
    Edit35 = edit(p, QStringLiteral("Edit35"), 8, 260, 240);
    Edit35->setReadOnly(true);
    BitBtn31 = button(p, QStringLiteral("BitBtn31"), QStringLiteral("Confirma Desconto/Acréscimo p/ Este Ambiente"),
                      254, 258, 320);
    // Enabled by DBGrid5CellClick once a row with a room is chosen, and disabled again by
    // clearRowChoice.
    BitBtn31->setEnabled(false);
    u.Edit58->setParent(p);
    u.Edit58->setGeometry(8, 294, 80, 22);
    u.Edit58->setReadOnly(true);
    u.Edit58->show();
    Edit57 = edit(p, QStringLiteral("Edit57"), 92, 294, 240);
    Edit57->setReadOnly(true);
    BitBtn21 = button(p, QStringLiteral("BitBtn21"), QStringLiteral("Fechar"), 800, 292, 90);
    p->hide();

    for (QCheckBox* box : {CheckBox22, CheckBox24, CheckBox25, CheckBox26, CheckBox27})
        kit::ui::onToggled(box, this, [this, box](bool on) { kindBoxToggled(box, on); });
    kit::ui::onClicked(BitBtn20, this, &VendasPriceTools::BitBtn20Click);
    kit::ui::onClicked(BitBtn31, this, &VendasPriceTools::BitBtn31Click);
    kit::ui::onClicked(BitBtn21, this, &VendasPriceTools::BitBtn21Click);
    kit::ui::onEvent(DBGrid5, &QAbstractItemView::doubleClicked, this, [this] { DBGrid5DblClick(); });
    kit::ui::onEvent(DBGrid5, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { DBGrid5CellClick(); });
    // The room and material are those of the row the user chooses in the
    // list, by whichever button or key; a row a load or a tool moved the
    // list to is no choice.
    kit::ui::followChosenRow(*DBGrid5, this, [this] { DBGrid5CellClick(); });
    DBGrid5->installEventFilter(this);
    u.RealEdit18->installEventFilter(this);
}

void VendasPriceTools::buildMajorationPanel()
{
    using namespace panels;
    Panel22 = frame(&form_, QStringLiteral("Panel22"), 10, 174, 900, 300);
    DBGrid7 = grid(Panel22, QStringLiteral("DBGrid7"), 8, 8, 884, 200);
    // The same dataset as in the line discount's grid: moving the row in one moves it in the
    // other, which is why both panels follow the user's choice separately.
    majorationModel_ = new kit::db::DataSetModel(&form_.tMovitemp, DBGrid7);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    majorationModel_->setColumns(
        {{QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 280},
         {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 150},
         {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#########,0.00"), right},
         {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 70, QStringLiteral("#######,0.000"), right},
         {QStringLiteral("UN"), QStringLiteral("UN"), 40},
         {QStringLiteral("PRECO_UNIT"), QStringLiteral("VL UNIT"), 90, QStringLiteral("#########,0.00"), right},
         {QStringLiteral("TOTAL_VISTA"), QStringLiteral("TOTAL"), 90, QStringLiteral("#########,0.00"), right}});
    DBGrid7->setDataSetModel(majorationModel_);
    label(Panel22, QStringLiteral("Indice (%)"), 8, 218);
    RealEdit30 = real(Panel22, QStringLiteral("RealEdit30"), 80, 218, 80);
    CheckBox36 = check(Panel22, QStringLiteral("CheckBox36"), QStringLiteral("Materiais"), 180, 218, 90);
    CheckBox37 = check(Panel22, QStringLiteral("CheckBox37"), QStringLiteral("Prod. Revenda"), 272, 218, 110);
    CheckBox38 = check(Panel22, QStringLiteral("CheckBox38"), QStringLiteral("Serviço"), 384, 218, 80);
    CheckBox39 = check(Panel22, QStringLiteral("CheckBox39"), QStringLiteral("M. Obra"), 466, 218, 80);
    CheckBox43 = check(Panel22, QStringLiteral("CheckBox43"), QStringLiteral("Por Ambiente:"), 8, 252, 110);
    Edit39 = edit(Panel22, QStringLiteral("Edit39"), 120, 252, 240, 50);
    BitBtn33 = button(Panel22, QStringLiteral("BitBtn33"), QStringLiteral("Executar"), 680, 250, 100);
    BitBtn34 = button(Panel22, QStringLiteral("BitBtn34"), QStringLiteral("Cancelar"), 790, 250, 100);
    kit::ui::onClicked(BitBtn33, this, &VendasPriceTools::BitBtn33Click);
    // Cancelling only hides the panel. The ticks and the room stay for the next opening, while the
    // index is filled in again by the menu command.
    kit::ui::onClicked(BitBtn34, this, [this] { Panel22->hide(); });
    kit::ui::onToggled(CheckBox43, this, [this](bool on) { CheckBox43Click(on); });
    kit::ui::onEvent(DBGrid7, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { DBGrid7CellClick(); });
    // The room raised "Por Ambiente:" is that of the row the user chooses,
    // by either button, a letter or the keys.
    kit::ui::followChosenRow(*DBGrid7, this, [this] { DBGrid7CellClick(); });
    DBGrid7->installEventFilter(this);
}

void VendasPriceTools::buildMenus()
{
    auto connectItem = [this](const char* name, auto handler) {
        QAction* a = form_.item(QString::fromLatin1(name));
        a->setEnabled(true);
        kit::ui::onTriggered(a, this, handler);
    };
    connectItem("EfetuarDescontoparaTotosoItensdoOramento1",
                [this] { EfetuarDescontoparaTotosoItensdoOramento1Click(); });
    connectItem("MarjorarOramento1", [this] { MarjorarOramento1Click(); });
    connectItem("InformarIndicedeDescontoemOrdemdeProduo1",
                [this] { InformarIndicedeDescontoemOrdemdeProduo1Click(); });

    // "Alterar Valores para R$ 0.00" and "Exclusão de Itens" open their
    // commands as sub-menus.
    struct Sub {
        const char* name;
        const char* caption;
    };
    // Makes the sub-menu and returns its actions in the order of the list. The callers derive the
    // command from that position, so the order of the entries is part of their meaning.
    auto subMenu = [this](const char* parent, std::initializer_list<Sub> items) {
        QAction* a = form_.item(QString::fromLatin1(parent));
        auto* menu = new QMenu(&form_);
        a->setMenu(menu);
        a->setEnabled(true);
        QList<QAction*> made;
        for (const Sub& s : items) {
            // The captions hold accented letters and are read as UTF-8; the object names are plain
            // ASCII.
            QAction* c = menu->addAction(QString::fromUtf8(s.caption));
            c->setObjectName(QString::fromLatin1(s.name));
            made << c;
        }
        return made;
    };
    const QList<QAction*> zero =
        subMenu("AlterarValoresparaR0001",
                {{"Alterarpara000MateriaPrima1", "Alterar para 0.00 - Materia Prima"},
                 {"Alterarpara000ProdutosdeRevenda1", "Alterar para 0.00 - Produtos de Revenda"},
                 {"Alterarpara000Servios1", "Alterar para 0.00 - Serviços"},
                 {"Alterarpara000ModeObradeInstalao1", "Alterar para 0.00 - Mão de Obra de Instalação"},
                 {"Alterarpara000SomenteoMaterialSelecionadol1", "Alterar para 0.00 Somente o Material Selecionado"},
                 {"Alterarpara000osacrscimosdosservioesnosmateriais1",
                  "Alterar para 0.00 os acréscimos dos serviços nos materiais"}});
    // The position is cast to ZeroCommand in zeroValues, so an entry moved in the list above would
    // run another command. The fifth entry, position 4, is the one for the selected material.
    for (int i = 0; i < zero.size(); ++i)
        kit::ui::onTriggered(zero[i], this, [this, i] { zeroValues(i); });
    const QList<QAction*> del =
        subMenu("ExclusodeItens1",
                {{"DeletarTodososMateriaisdoOramento1", "Deletar Todos os Materiais do Orçamento"},
                 {"DeletarTodososProdutosdeServendadoOramento1", "Deletar Todos os Produtos de Revenda do Orçamento"},
                 {"DeletartodososServiosdoOramento1", "Deletar todos os Serviços do Orçamento"},
                 {"DeletarTodosasMosdeObrasdoOramento1", "Deletar Todos as Mãos de Obras do Orçamento"}});
    // The kinds count from "1", one more than the position: the first entry deletes kind "1", the
    // materials, and the last kind "4", the labour.
    for (int i = 0; i < del.size(); ++i)
        kit::ui::onTriggered(del[i], this, [this, i] { deleteKind(QString::number(i + 1)); });
}

bool VendasPriceTools::eventFilter(QObject* watched, QEvent* e)
{
    // The release of the key is used because the grid handles the press first, and by then the
    // current record is the row moved to.
    if (e->type() == QEvent::KeyRelease) {
        if (watched == DBGrid5)
            kit::ui::guarded([this] { DBGrid5CellClick(); });
        else if (watched == DBGrid7)
            kit::ui::guarded([this] { DBGrid7CellClick(); });
    } else if (e->type() == QEvent::FocusOut && watched == form_.ui->RealEdit18) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // A message box or a switch to another window takes the focus too, but the user has not
        // finished with the percentage, so it is not judged yet.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            kit::ui::guarded([this] { RealEdit18Exit(); });
    }
    return false;
}

// ---- shared -------------------------------------------------------------------------

void VendasPriceTools::settle()
{
    // What the form's scratch transaction holds is written first: a tool's
    // own transaction then never waits for the form's.
    if (form_.Transtemp.isActive())
        form_.Transtemp.commitRetaining();
}

// The tools write through the database and not through this dataset, so the rows on screen are
// stale until they are read again. The list then stands on its first row: whatever is needed of
// the selected item must be read before this call.
void VendasPriceTools::reopenItems()
{
    kit::ui::moveByCode(form_.tMovitemp, [this] {
        form_.scratch.openItems(form_.tMovitemp, ItemOrder::ByRoomJoint);
        form_.tMovitemp.first();
    });
}

bool VendasPriceTools::refusedOverMajoration() const
{
    // A majoration executed since the line-discount panel opened excludes
    // the discount as a stored one does.
    if (documentMajoration() <= 0)
        return false;
    prompts().information(kFoiFeitoMajoracao);
    return true;
}

// The index in force for the document on screen. A value set during this edit wins over the stored
// IND_MJ, even when it is zero: with 10 stored and the majoration undone, the answer is 0 and not
// 10. Without a header the answer is 0.
double VendasPriceTools::documentMajoration() const
{
    if (U_Vendas.IndiceMajoracao)
        return *U_Vendas.IndiceMajoracao;
    const kit::db::DataSet& h = form_.QY_MOVIMENTO;
    return h.isActive() && !h.isEmpty() ? h.field(QStringLiteral("IND_MJ")).asDouble() : 0.0;
}

// After a price change of the whole document only saving or cancelling is
// left: the payment is chosen again before the save.
void VendasPriceTools::lockForSave(bool itemEntryToo)
{
    Ui::TF_Vendas& u = *form_.ui;
    if (itemEntryToo) {
        u.cmdNovo->setEnabled(false);
        u.SpeedButton12->setEnabled(false);
    }
    // An auto-exclusive group does not let its checked button be unchecked, so the exclusion is
    // lifted for the moment of clearing. The blocker keeps the buttons' handlers from taking this
    // for a choice of payment.
    for (QRadioButton* r : {u.RadioButton3, u.RadioButton4}) {
        const QSignalBlocker quiet(r);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    u.BitBtn1->setEnabled(false);
    u.BitBtn4->setEnabled(false);
    u.BitBtn7->setEnabled(true);
    u.BitBtn2->setEnabled(true);
    u.BitBtn5->setEnabled(false);
    u.DBGrid1->setEnabled(false);
}

// Reads documentMajoration, so it has to run after IndiceMajoracao has been set; an empty mark
// hides the label.
void VendasPriceTools::showMark()
{
    const QString mark = majorationMark(documentMajoration());
    form_.ui->Label111->setText(mark);
    form_.ui->Label111->setVisible(!mark.isEmpty());
}

// ---- line discount --------------------------------------------------------------------

void VendasPriceTools::EfetuarDescontoparaTotosoItensdoOramento1Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    // Gathers the rights, the header's data and the edit mode for lineDiscountOpening, which
    // decides whether to open, refuse or ask first. A document without a header leaves maoDeObras
    // unset.
    const registers::Context& c = form_.context();
    LineDiscountOpening o;
    o.majoration = documentMajoration();
    o.rightLine = c.granted(129);
    o.rightIncreaseOnly = c.granted(136);
    const kit::db::DataSet& h = form_.QY_MOVIMENTO;
    if (h.isActive() && !h.isEmpty())
        o.maoDeObras = h.field(QStringLiteral("MAODEOBRAS")).value();
    o.vendaModo = U_Vendas.VendaModo;
    const LineDiscountOpeningResult r = lineDiscountOpening(o);
    if (r.gate == LineDiscountGate::Refused) {
        prompts().information(r.refusal);
        return;
    }
    if (r.gate == LineDiscountGate::AskAnother) {
        // The percentage already given is put in the field before the question, so the user sees
        // it while answering.
        u.RealEdit18->setValue(u.RealEdit25->value());
        if (!prompts().confirm(kJaFoiRealizadoDesconto))
            return;
        // The edit mode is tested after the user has agreed to another discount, so the question
        // comes before this refusal.
        const QString mode = lineDiscountModeRefusal(U_Vendas.VendaModo);
        if (!mode.isEmpty()) {
            prompts().information(mode);
            return;
        }
    }
    // The button is looked up by name inside the panel and may be absent, so the result is tested
    // here and wherever its state is set.
    if (QPushButton* b61 = u.Panel13->findChild<QPushButton*>(QStringLiteral("BitBtn61")))
        b61->setGeometry(336, 292, 300, 26);
    // No row chosen yet on this opening: no room and no material to apply to.
    clearRowChoice();
    panels::showAt(u.Panel13, 10);
    presetKindBoxes();
}

void VendasPriceTools::presetKindBoxes()
{
    const SalesParams& p = form_.params();
    QCheckBox* only = nullptr;
    QCheckBox* byPosition[] = {CheckBox24, CheckBox25, CheckBox26, CheckBox27};
    bool allOff = true;
    bool known = true;
    for (int pos = 2; pos <= 5; ++pos) {
        // Position 2 goes with CheckBox24 and position 5 with CheckBox27. If several positions are
        // on, the last one wins: with 2 and 4 on, only CheckBox26 remains.
        if (p.on1(pos))
            only = byPosition[pos - 2];
        if (!p.off1(pos))
            allOff = false;
        if (!p.on1(pos) && !p.off1(pos))
            known = false;
    }
    QList<QCheckBox*> all = {CheckBox22, CheckBox24, CheckBox25, CheckBox26, CheckBox27};
    if (only) {
        for (QCheckBox* b : all) {
            b->setVisible(b == only);
            b->setChecked(b == only);
        }
    } else if (allOff && known) {
        for (QCheckBox* b : all) {
            b->setVisible(true);
            b->setChecked(b == CheckBox22);
        }
    }
}

// Makes the five boxes exclusive but, unlike radio buttons, lets them all be off. Unticking the
// others calls this handler again with on false, which returns at once, so the chain ends after
// one step.
void VendasPriceTools::kindBoxToggled(QCheckBox* box, bool on)
{
    if (!on)
        return;
    for (QCheckBox* b : {CheckBox22, CheckBox24, CheckBox25, CheckBox26, CheckBox27})
        if (b != box)
            b->setChecked(false);
}

// The kind as the line discount takes it: "T" for all, "1" to "4" for one kind. It is empty when
// no box is ticked, as after a row has been marked; the marks then go along in the same
// LineDiscountChoice.
QString VendasPriceTools::chosenKind() const
{
    if (CheckBox22->isChecked())
        return QStringLiteral("T");
    if (CheckBox24->isChecked())
        return QStringLiteral("1");
    if (CheckBox25->isChecked())
        return QStringLiteral("2");
    if (CheckBox26->isChecked())
        return QStringLiteral("3");
    if (CheckBox27->isChecked())
        return QStringLiteral("4");
    return {};
}

// Tells whether the percentage was accepted. A refused one is set to zero and disables "Confirma";
// a plain zero is accepted but also disables it, as there would be nothing to apply.
bool VendasPriceTools::RealEdit18Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (lineDiscountPercentRefused(form_.context().granted(136), u.RealEdit18->value())) {
        prompts().information(kDescontoNaoAutorizado);
        u.RealEdit18->setValue(0);
        BitBtn20->setEnabled(false);
        return false;
    }
    BitBtn20->setEnabled(u.RealEdit18->value() != 0);
    return true;
}

void VendasPriceTools::DBGrid5DblClick()
{
    kit::db::DataSet& ds = form_.tMovitemp;
    if (!ds.isActive() || ds.isEmpty())
        return;
    // Marks are kept by COD1 and not by row number, so they survive a reload or another order of
    // the items.
    const qint64 key = ds.field(QStringLiteral("COD1")).asInt64();
    if (marks_.contains(key)) {
        marks_.remove(key);
    } else {
        marks_.insert(key);
        // Marking a row gives up the choice by kind. Taking a mark away does not bring a box back,
        // so without marks the user has to tick a kind again.
        for (QCheckBox* b : {CheckBox22, CheckBox24, CheckBox25, CheckBox26, CheckBox27})
            b->setChecked(false);
    }
    lineModel_->marksChanged();
}

// Takes several marks away and redraws the column once at the end. A key that is not marked is
// ignored.
void VendasPriceTools::unmark(const QList<qint64>& keys)
{
    for (qint64 k : keys)
        marks_.remove(k);
    lineModel_->marksChanged();
}

// Empties what DBGrid5CellClick fills and disables the buttons that depend on it, so a room or
// material from an earlier opening cannot be applied by mistake.
void VendasPriceTools::clearRowChoice()
{
    Edit35->clear();
    BitBtn31->setEnabled(false);
    form_.ui->Edit58->clear();
    Edit57->clear();
    if (QPushButton* b61 = form_.ui->Panel13->findChild<QPushButton*>(QStringLiteral("BitBtn61")))
        b61->setEnabled(false);
}

void VendasPriceTools::DBGrid5CellClick()
{
    kit::db::DataSet& ds = form_.tMovitemp;
    if (!ds.isActive() || ds.isEmpty())
        return;
    Edit35->setText(ds.field(QStringLiteral("AMBIENTE")).asString());
    // An item without a room cannot take the discount by room, so the button stays disabled for
    // it.
    BitBtn31->setEnabled(!Edit35->text().isEmpty());
    form_.ui->Edit58->setText(ds.field(QStringLiteral("COD_PRODUTO")).asString());
    Edit57->setText(ds.field(QStringLiteral("DESCRICAO")).asString());
    if (QPushButton* b61 = form_.ui->Panel13->findChild<QPushButton*>(QStringLiteral("BitBtn61")))
        b61->setEnabled(!Edit57->text().isEmpty());
}

// Applies the percentage to the rows chosen by kind or by marks across the whole document. Each
// check returns before anything is written, and settle comes only after the user has confirmed.
void VendasPriceTools::BitBtn20Click()
{
    if (form_.itemLineRefuses())
        return;
    Ui::TF_Vendas& u = *form_.ui;
    const double p = u.RealEdit18->value();
    if (form_.context().granted(136)) {
        // The test of RealEdit18Exit is made once more on the value about to be applied, so the
        // limit holds even if the exit handler did not run.
        if (lineDiscountPercentRefused(true, p)) {
            prompts().information(kDescontoNaoAutorizado);
            u.RealEdit18->setValue(0);
            BitBtn20->setEnabled(false);
            return;
        }
        BitBtn20->setEnabled(true);
    }
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        prompts().information(kItemNaoEmEdicao);
        return;
    }
    if (refusedOverMajoration())
        return;
    if (!prompts().confirm(kConfirmaDescontoLinha))
        return;
    settle();
    LineDiscountChoice c{chosenKind(), std::nullopt, marks_};
    const LineDiscount tool(form_.database(), form_.user());
    // The chosen rows are asked for before the discount runs, while the items still stand as the
    // user chose them. Their marks are removed afterwards even if no row changed; marks on other
    // rows stay.
    const QList<qint64> chosen = tool.chosenRows(c);
    const ToolOutcome out = tool.apply(c, p);
    for (qint64 k : chosen)
        marks_.remove(k);
    reopenItems();
    // A discount that changed no item leaves the document as it was.
    if (out.rows > 0) {
        // The percentages are simply added up: 5 followed by 3 shows 8. BitBtn33Click reads this
        // field to refuse a majoration, so it must be raised only when rows have changed.
        u.RealEdit25->setValue(u.RealEdit25->value() + p);
        form_.totalsFollowItems();
        lockForSave(true);
    }
    u.Panel13->hide();
}

// The same discount limited to the room in Edit35. Unlike BitBtn20Click, it leaves RealEdit25
// alone and does not lock the form for the save.
void VendasPriceTools::BitBtn31Click()
{
    if (form_.itemLineRefuses())
        return;
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        prompts().information(kItemNaoEmEdicao);
        return;
    }
    if (refusedOverMajoration())
        return;
    if (!prompts().confirm(kConfirmaDescontoAmbiente))
        return;
    settle();
    // The second member holds the room; BitBtn20Click passes nullopt there to apply no limit by
    // room.
    LineDiscountChoice c{chosenKind(), Edit35->text(), marks_};
    const LineDiscount tool(form_.database(), form_.user());
    const QList<qint64> chosen = tool.chosenRows(c);
    const ToolOutcome out = tool.apply(c, form_.ui->RealEdit18->value());
    for (qint64 k : chosen)
        marks_.remove(k);
    reopenItems();
    if (out.rows > 0)
        form_.totalsFollowItems();
    form_.ui->Panel13->hide();
}

// Also runs through the document scope, so it must work without any row or choice; the percentage
// goes back to zero for the next opening.
void VendasPriceTools::BitBtn21Click()
{
    form_.ui->Panel13->hide();
    form_.ui->RealEdit18->setValue(0);
}

// ---- majoration ------------------------------------------------------------------------

void VendasPriceTools::MarjorarOramento1Click()
{
    const registers::Context& c = form_.context();
    const kit::db::DataSet& h = form_.QY_MOVIMENTO;
    // Without an open header the value stays an invalid QVariant, which is not the same as a
    // stored zero.
    const QVariant maoDeObras =
        h.isActive() && !h.isEmpty() ? h.field(QStringLiteral("MAODEOBRAS")).value() : QVariant();
    const QString refusal = majorationOpeningRefusal(c.granted(168) || c.master, maoDeObras, U_Vendas.VendaModo);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    panels::showAt(Panel22, 10);
    const double index = documentMajoration();
    // The index in force is shown again, and the button's caption tells the user that pressing it
    // will undo that index and not add another.
    RealEdit30->setValue(index);
    BitBtn33->setText(index > 0 ? QStringLiteral("Desfazer") : QStringLiteral("Executar"));
}

// Ticking copies the room of the current item. Unticking, or having no items, empties the field.
void VendasPriceTools::CheckBox43Click(bool on)
{
    const kit::db::DataSet& ds = form_.tMovitemp;
    Edit39->setText(on && ds.isActive() && !ds.isEmpty() ? ds.field(QStringLiteral("AMBIENTE")).asString() : QString());
}

// Runs the tick handler again for the new row, so the room follows the list only while "Por
// Ambiente:" is ticked.
void VendasPriceTools::DBGrid7CellClick()
{
    if (CheckBox43->isChecked())
        CheckBox43Click(true);
}

void VendasPriceTools::BitBtn33Click()
{
    if (form_.itemLineRefuses())
        return;
    // The prices are raised (or given back) in the document being altered,
    // for its save: none is, none changes.
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        prompts().information(kNaoEstaEmEdicaoMj);
        return;
    }
    const MajorationTool tool(form_.database(), form_.user());
    // Decided before anything is written: an index in force makes this press an undo, and the
    // ticks, the room and the typed index then play no part.
    const bool undo = documentMajoration() != 0;
    // A line discount given in this edit since the panel opened excludes the
    // majoration as a stored one does.
    if (!undo && form_.ui->RealEdit25->value() != 0) {
        prompts().information(kFoiRealizadoDescontoLinha);
        return;
    }
    settle();
    if (undo) {
        tool.undo();
        // Zero and not an empty optional, because documentMajoration would otherwise fall back to
        // the index still stored in the header.
        U_Vendas.IndiceMajoracao = 0.0;
    } else {
        MajorationChoice c;
        // The four places stand for materials, resale products, services and labour, in that
        // order; they must match the order in which MajorationTool reads them.
        c.kinds[0] = CheckBox36->isChecked();
        c.kinds[1] = CheckBox37->isChecked();
        c.kinds[2] = CheckBox38->isChecked();
        c.kinds[3] = CheckBox39->isChecked();
        c.byRoom = CheckBox43->isChecked();
        c.room = Edit39->text();
        c.index = RealEdit30->value();
        c.whole = form_.params().on1(28);
        const ToolOutcome out = tool.execute(c);
        // A refusal returns before IndiceMajoracao is set, so the document does not count as
        // majorated and the panel stays open for another try.
        if (out.refused()) {
            prompts().information(out.refusal);
            return;
        }
        // Nothing raised: the document is not majorated, and the line
        // discount and the substitution stay open to it.
        if (out.rows == 0) {
            prompts().information(c.byRoom ? kNenhumItemMajoradoNoAmbiente : kNenhumItemMajorado);
            return;
        }
        // From here on documentMajoration answers this index: the next press undoes it, and a line
        // discount is refused.
        U_Vendas.IndiceMajoracao = c.index;
    }
    reopenItems();
    form_.totalsFollowItems();
    prompts().information(kOperacaoConcluida);
    // An undo leaves the two item entry buttons as they are, while a majoration disables them; the
    // rest of the lock is the same for both.
    lockForSave(!undo);
    Panel22->hide();
    showMark();
}

// ---- zero values and deletion by kind ---------------------------------------------------

void VendasPriceTools::zeroValues(int command)
{
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        prompts().information(kItemNaoEmEdicao);
        return;
    }
    const auto c = static_cast<ZeroCommand>(command);
    const kit::db::DataSet& ds = form_.tMovitemp;
    // Taken before reopenItems, which moves the list to its first row. It is empty when there are
    // no items.
    const QString selected =
        ds.isActive() && !ds.isEmpty() ? ds.field(QStringLiteral("COD_PRODUTO")).asString() : QString();
    if (!prompts().confirm(zeroConfirmation(c)))
        return;
    settle();
    KindCommands(form_.database(), form_.user()).zero(c, selected);
    reopenItems();
    form_.totalsFollowItems();
}

void VendasPriceTools::deleteKind(const QString& kind)
{
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        prompts().information(kItemNaoEmEdicao);
        return;
    }
    if (!prompts().confirm(deleteConfirmation(kind)))
        return;
    settle();
    // Gives false when the deletion fails. The items are read again in both cases, so the list
    // shows what the database really holds.
    const bool deleted = kit::ui::writeOrTell([&] { KindCommands(form_.database(), form_.user()).deleteKind(kind); },
                                              kErroGravacaoVenda);
    reopenItems();
    // The discount goes with the items deleted; refused, it stays as typed.
    if (deleted) {
        form_.ui->RealEdit9->setValue(0);
        form_.ui->RealEdit13->setValue(0);
        form_.totalsFollowItems();
    }
}

void VendasPriceTools::InformarIndicedeDescontoemOrdemdeProduo1Click()
{
    // The index goes to the orders of a stored document; a document not yet
    // saved (a budget derived from the one loaded shows its number) has none.
    const kit::db::DataSet& h = form_.QY_MOVIMENTO;
    if (!storedDocumentOnScreen(h, form_.ui->Edit1->text())) {
        prompts().information(kSemDocumentoGravado);
        return;
    }
    // Read before the header is opened again below, since openHeader needs the code.
    const int code = h.field(QStringLiteral("CODIGO")).asInt();
    const double percent = form_.ui->RealEdit9->value();
    // The orders and the header in one transaction: refused, neither keeps
    // the new index, and nothing is said to be updated.
    if (!kit::ui::writeOrTell([&] { PlanRedo(form_.database(), form_.user()).storeProductionDiscount(code, percent); },
                              kit::ui::kSaveFailedCapital))
        return;
    // Opened again so that the header on screen carries the index just stored.
    form_.openHeader(code);
    prompts().information(kIndiceDescontoAtualizado);
}

void installPriceTools(TF_Vendas& form)
{
    new VendasPriceTools(form);
}

VendasPriceTools* priceToolsOf(const TF_Vendas& form)
{
    // Null when installPriceTools has not run for this form, so a caller has to test it.
    return form.findChild<VendasPriceTools*>(QStringLiteral("VendasPriceTools"), Qt::FindDirectChildrenOnly);
}

}  // namespace sales
