/*
 * Gives the sales form the behaviour around its item grid and drives the progress panel of the
 * save. One VendasGridTools object, a child of the form, installs the grid's delegate, connects
 * the menu commands and watches four widgets through its event filter. The showSave functions are
 * called by the save in the order of its stages and find that object by its name to start or stop
 * Timer2. The timer and waitingStep are the state they share with it.
 */
#include "sales/tools/VendasGridTools.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/LifeCycle.h"
#include "sales/form/U_Vendas.h"
#include "sales/load/SoldKind.h"
#include "sales/tools/FormDetails.h"
#include "sales/tools/ItemGridColours.h"

#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QAction>
#include <QFocusEvent>
#include <QStyledItemDelegate>

namespace sales {

namespace {

// Paints each cell of the item grid by its row's kind, sign and
// composition.
class ItemGridDelegate : public QStyledItemDelegate {
public:
    ItemGridDelegate(kit::db::DataSet& items, QObject* parent) : QStyledItemDelegate(parent), items_(items) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the option from the model first; called later, it would overwrite
        // the colours set below.
        QStyledItemDelegate::initStyleOption(option, index);
        // With the dataset closed, or for a row beyond its records, there is no item to read and
        // the cell keeps the base look.
        if (!items_.isActive() || index.row() >= items_.recordCount())
            return;
        const bool selected = option->state & QStyle::State_Selected;
        // A stone picked out of use ("5") is painted as the stone it is
        // sold as, as the document loaded again shows it.
        const ItemCellColours c =
            itemCellColours(items_.fieldAt(index.row(), QStringLiteral("QTDE")).asDouble(),
                            soldKind(items_.fieldAt(index.row(), QStringLiteral("LINHA")).asString()),
                            items_.fieldAt(index.row(), QStringLiteral("SOMA")).asString(), index.column(), selected);
        option->backgroundBrush = c.background;
        option->palette.setColor(QPalette::Text, c.text);
        // The highlight takes the cell's own colours, so a selected row is not covered by the
        // style's highlight; the selected flag passed to itemCellColours is what can make it look
        // different.
        option->palette.setColor(QPalette::Highlight, c.background);
        option->palette.setColor(QPalette::HighlightedText, c.text);
        option->font.setBold(c.bold);
    }

private:
    // Not owned. The fields are read afresh for each cell painted, so no colour is cached here.
    kit::db::DataSet& items_;
};

}  // namespace

VendasGridTools::VendasGridTools(TF_Vendas& form) : QObject(&form), form_(form)
{
    // gridToolsOf finds the object by this name; the two strings must stay equal.
    setObjectName(QStringLiteral("VendasGridTools"));
    Ui::TF_Vendas& u = *form.ui;
    // A view does not take ownership of its delegate, so the grid is given as parent to delete it.
    u.DBGrid1->setItemDelegate(new ItemGridDelegate(form.tMovitemp, u.DBGrid1));

    auto connectItem = [this](const char* name, auto handler) {
        QAction* a = form_.item(QString::fromLatin1(name));
        a->setEnabled(true);
        kit::ui::onTriggered(a, this, handler);
    };
    connectItem("SituaoFinanceira1", [this] { SituaoFinanceira1Click(); });
    connectItem("Acompanhamento1", [this] { Acompanhamento1Click(); });
    connectItem("ConsultadeProdutosPreos1", [this] { ConsultadeProdutosPreos1Click(); });
    form_.item(QStringLiteral("MensagemInterna1"))->setEnabled(true);
    kit::ui::onClicked(u.BitBtn32, this, &VendasGridTools::BitBtn32Click);
    // "OK" beside "M.M.(%)" is "&Alterar" for the stored budget shown; a
    // document already in edit (new, derived or altered) stays as it is and
    // takes the mark-up with its save.
    kit::ui::onClicked(u.BitBtn46, this, [this] {
        if (form_.ui->BitBtn4->isEnabled())
            form_.BitBtn4Click();
    });

    Timer2.setInterval(1000);
    kit::ui::onEvent(&Timer2, &QTimer::timeout, this, &VendasGridTools::Timer2Timer);
    for (QWidget* w : std::initializer_list<QWidget*>{u.RealEdit26, u.Panel10, u.DBLookupComboBox1, u.Memo1})
        w->installEventFilter(this);
}

// Returns false on each path, so the watched widgets still handle their events themselves.
bool VendasGridTools::eventFilter(QObject* watched, QEvent* e)
{
    Ui::TF_Vendas& u = *form_.ui;
    if (watched == u.Panel10) {
        // The waiting text stops with the save's panel.
        if (e->type() == QEvent::Hide)
            Timer2.stop();
        return false;
    }
    if (e->type() == QEvent::FocusIn && watched == u.Memo1) {
        kit::ui::guarded([this] { Memo1Enter(); });
        return false;
    }
    if (e->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    // Going to another window or opening a pop-up is not leaving the field; without this test the
    // exit handlers would run while the user is still in it.
    if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
        return false;
    if (watched == u.RealEdit26)
        kit::ui::guarded([this] { RealEdit26Exit(); });
    else if (watched == u.DBLookupComboBox1)
        kit::ui::guarded([this] { DBLookupComboBox1Exit(); });
    else if (watched == u.Memo1)
        kit::ui::guarded([this] { Memo1Exit(); });
    return false;
}

void VendasGridTools::SituaoFinanceira1Click()
{
    shell::openForm(QStringLiteral("TF_Sitfin"), &form_);
}

void VendasGridTools::Acompanhamento1Click()
{
    U_Vendas.AcompanhamentoOrigem = QStringLiteral("1");
    shell::openForm(QStringLiteral("TF_Acompanhamento1"), &form_);
}

void VendasGridTools::ConsultadeProdutosPreos1Click()
{
    if (!form_.context().granted(125)) {
        kit::ui::prompts().information(kAcessoNegado);
        return;
    }
    shell::PesproConsulta = QStringLiteral("1");
    shell::PesproModo = QStringLiteral("2");
    // The destructor puts both shared codes back when the function ends, even by an exception, so
    // that a later opening of the search does not inherit this mode.
    struct Back {
        ~Back()
        {
            shell::PesproModo = QStringLiteral("1");
            shell::PesproConsulta.clear();
        }
    } back;
    shell::openForm(QStringLiteral("TF_Pespro"), &form_);
}

void VendasGridTools::BitBtn32Click()
{
    shell::openForm(QStringLiteral("TF_Consped_mdf"), &form_);
    form_.totalsFollowItems();
    form_.ui->BitBtn2->setEnabled(true);
}

void VendasGridTools::RealEdit26Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    // The firm that deducts the installation value takes it off, as its
    // save does.
    const kit::text::Money installation = u.RealEdit26->money();
    // With 1000 in RealEdit10, 50 in RealEdit13, 20 in RealEdit23 and 100 of installation the
    // total is 1070, or 870 when freightDiscount is on.
    u.RealEdit11->setMoney(u.RealEdit10->money() - u.RealEdit13->money() + u.RealEdit23->money() +
                           (form_.config().freightDiscount ? -installation : installation));
}

void VendasGridTools::Timer2Timer()
{
    // A step without a text leaves the label as it was.
    if (const std::optional<QString> text = waitingText(waitingStep))
        form_.ui->Label86->setText(*text);
    // The steps run from 0 to 6 and start over, one a second, so a full round takes seven seconds.
    waitingStep = (waitingStep + 1) % 7;
}

void VendasGridTools::DBLookupComboBox1Exit()
{
    if (!form_.params().on1(43))
        return;
    const QString seller = form_.seller();
    // Stays false for an empty seller, a closed list or a name not found, and the panel is then
    // hidden and its box unticked.
    bool special = false;
    kit::db::DataSet& sellers = form_.Qy_Funciona;
    if (!seller.isEmpty() && sellers.isActive())
        for (int row = 0; row < sellers.recordCount(); ++row)
            if (sellers.fieldAt(row, QStringLiteral("NOME")).asString().trimmed() == seller.trimmed()) {
                special = sellers.fieldAt(row, QStringLiteral("TBES")).asString().trimmed() == QLatin1String("S");
                // The first row with the name decides, even if another seller bears the same one.
                break;
            }
    form_.ui->Panel20->setVisible(special);
    form_.ui->CheckBox32->setChecked(special);
}

void VendasGridTools::Memo1Enter()
{
    // Memo1Exit tests the same parameter and puts the narrow width back; the two widths have to be
    // changed as a pair.
    if (form_.params().nDiasLim == 7)
        form_.ui->Memo1->resize(730, form_.ui->Memo1->height());
}

void VendasGridTools::Memo1Exit()
{
    if (form_.params().nDiasLim == 7)
        form_.ui->Memo1->resize(462, form_.ui->Memo1->height());
}

void installGridTools(TF_Vendas& form)
{
    // The form is the parent and deletes the object, so the pointer need not be kept.
    new VendasGridTools(form);
}

VendasGridTools* gridToolsOf(const TF_Vendas& form)
{
    // Null when installGridTools has not run for this form, which is why the callers test the
    // result.
    return form.findChild<VendasGridTools*>(QStringLiteral("VendasGridTools"), Qt::FindDirectChildrenOnly);
}

namespace {

const QString kNavyBold = QStringLiteral("color: rgb(0, 0, 128); font-weight: bold;");
const QString kRedBold = QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;");

void paintNow(Ui::TF_Vendas& u)
{
    // repaint() draws immediately, where update() would wait for the event loop.
    if (u.Panel10->isVisible())
        u.Panel10->repaint();
}

}  // namespace

void showSavePreparing(TF_Vendas& form)
{
    Ui::TF_Vendas& u = *form.ui;
    // Emptied so that the last text of an earlier save does not show again.
    u.Label86->clear();
    u.Label86->setStyleSheet(kNavyBold);
    u.Label41->setText(kEmPreparacao);
    u.Label44->setText(kProcessando);
    u.Label44->show();
    u.ProgressBar1->setValue(0);
    u.Panel10->move(10, u.Panel10->y());
    u.Panel10->show();
    u.Panel10->raise();
    paintNow(u);
}

void showSavePrepared(TF_Vendas& form)
{
    Ui::TF_Vendas& u = *form.ui;
    u.Label41->setText(kPreparacaoConcluida);
    paintNow(u);
}

void showSaveWriting(TF_Vendas& form, const QString& text)
{
    Ui::TF_Vendas& u = *form.ui;
    u.Label86->setStyleSheet(kNavyBold);
    u.Label86->setText(text);
    u.Label86->show();
    paintNow(u);
}

void showSaveWaiting(TF_Vendas& form)
{
    Ui::TF_Vendas& u = *form.ui;
    // The text the hand-over writes: the step with three dots.
    u.Label86->setStyleSheet(kRedBold);
    u.Label86->setText(waitingText(3).value_or(QString()));
    u.Label44->hide();
    if (VendasGridTools* t = gridToolsOf(form)) {
        // Starting from step 0 lets the first tick, a second later, begin the round from its
        // start.
        t->waitingStep = 0;
        t->Timer2.start();
    }
    paintNow(u);
}

void showSaveApplying(TF_Vendas& form)
{
    // Stopped before the text is set, or a later tick could write a waiting text over it.
    if (VendasGridTools* t = gridToolsOf(form))
        t->Timer2.stop();
    Ui::TF_Vendas& u = *form.ui;
    u.Label86->setText(kAtualizandoLancamentos);
    paintNow(u);
}

}  // namespace sales
