/*
 * Runs the romaneio search dialog: each filter control builds a query with the functions of
 * RomaneioSearch and passes it through apply() to search_, whose two data sets feed the list and
 * the items grid. The context menu opens a small panel for the delivery date, and panelHold_ keeps
 * the code of the romaneio it was opened on until the panel is confirmed or left. Both ways out of
 * the panel rebuild the list. When the dialog ends, done() stores the code under the cursor for
 * the caller to read.
 */
#include "operations/serviceorders/romaneio/U_Consped_and.h"

#include "operations/serviceorders/OsFormBits.h"
#include "ui_U_Consped_and.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QKeyEvent>

namespace operations::serviceorders {

using kit::db::GridColumn;

// The two models take pointers to the data sets inside search_, and search_ works on
// IBTransaction1. Members are built in the order the class declares them, so that order must stay:
// transaction, search, models.
TF_Consped_and::TF_Consped_and(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consped_and>()),
      ctx_(ctx),
      IBTransaction1(ctx.database()),
      search_(IBTransaction1),
      listModel_(&search_.list()),
      itemsModel_(&search_.items())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_Consped_and"));
    const QString date = QStringLiteral("dd/MM/yyyy");
    const QString num = QStringLiteral("#,##0.00");
    const auto col = [](const char* f, const char* t, int w, const QString& fmt = {}) {
        return osColumn(f, t, w, fmt);
    };
    listModel_.setColumns({col("TIPO", "ENT", 30), col("ORC_ORIGEM", "NÚMERO", 80), col("NOMCLI", "CLIENTE", 220),
                           col("DATA", "DATA", 80, date), col("DT_ENTREGA", "DT. ENTREGA", 80, date),
                           col("VALOR", "VALOR", 80, num), col("OBS", "OBS", 160), col("ARQUITETO", "ARQUITETO", 120),
                           col("TIPO_ATEND", "TIPO_ATEND", 80), col("ENTREGA", "ENTREGA", 80, date),
                           col("DESCONTO", "DESCONTO", 70, num), col("MAODEOBRA", "MAODEOBRA", 70, num),
                           col("COMISSAO_ARQ", "COMISSAO_ARQ", 70, num), col("COMISSAO_VEN", "COMISSAO_VEN", 70, num),
                           col("DATA_PGTO", "DATA_PGTO", 80, date), col("VALOR_PGTO", "VALOR_PGTO", 70, num)});
    ui->EvDBGrid3D1->setDataSetModel(&listModel_);
    ui->EvDBGrid3D1->setAlternatingRowColors(true);
    const QString m3 = QStringLiteral("#,##0.000");
    QVector<GridColumn> items{col("COD_PRODUTO", "CÓDIGO", 70),
                              col("DESCRICAO", "DESCRIÇÃO", 240),
                              col("QTDE", "QTDE", 60, num),
                              col("COMPRIMENTO", "COMP.", 60, m3),
                              col("LARGURA", "LARG.", 60, m3),
                              col("QTDE_M2", "M2", 60, m3),
                              col("TOTAL_VISTA", "VALOR", 80, num),
                              col("AMBIENTE", "AMBIENTE", 120),
                              col("UM", "UM", 40),
                              col("N_VENDAS", "NUMERO", 60),
                              col("DATA", "DATA", 80, date),
                              col("COND_PGTO", "COND_PGTO", 40),
                              col("MARCA", "MARCA", 90),
                              col("N_FABRICANTE", "N_FABRICANTE", 80),
                              col("VENDEDOR", "VENDEDOR", 120)};
    // The values of every list of O.S. items, to the client's code.
    items += osItemValueColumns();
    itemsModel_.setColumns(items);
    ui->DBGrid2->setDataSetModel(&itemsModel_);

    InformaraDatadaEntrega1 = PopupMenu1.addAction(QStringLiteral("Informar a Data da Entrega"));
    InformaraDatadaEntrega1->setObjectName(QStringLiteral("InformaraDatadaEntrega1"));
    kit::ui::onTriggered(InformaraDatadaEntrega1, this, [this] { InformaraDatadaEntrega1Click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1.popup(mapToGlobal(p)); });
    // The grid needs its own connection to open the same menu. A scroll area reports the click in
    // the coordinates of its viewport, so the viewport does the mapping; mapping from the grid
    // would shift the menu by the header and frame.
    ui->EvDBGrid3D1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->EvDBGrid3D1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1.popup(ui->EvDBGrid3D1->viewport()->mapToGlobal(p)); });

    using kit::ui::onToggled;
    const std::pair<QRadioButton*, int> keys[] = {{ui->RadioButton1, 1}, {ui->RadioButton2, 2}, {ui->RadioButton3, 3}};
    // A radio button toggles on the way off as well as on, so one click on a new key reports
    // twice; only the button going on acts. The k = k capture copies the value out of the
    // structured binding, so the lambda does not depend on the loop.
    for (const auto& [button, k] : keys)
        onToggled(button, this, [this, k = k](bool on) {
            if (on)
                enableSearchKey(k, ui->Edit1, ui->Edit2, ui->MaskEdit1, ui->MaskEdit2);
        });
    const std::pair<QRadioButton*, RomaneioState> states[] = {{ui->RadioButton4, RomaneioState::AEntregar},
                                                              {ui->RadioButton5, RomaneioState::Entregues},
                                                              {ui->RadioButton6, RomaneioState::Todos}};
    for (const auto& [button, s] : states)
        onToggled(button, this, [this, s = s](bool on) {
            if (on)
                stateClicked(s);
        });
    // textEdited fires only for what the user types, so text set by code starts no search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, &TF_Consped_and::Edit1Change);
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, &TF_Consped_and::Edit2Change);
    kit::ui::onExit(ui->MaskEdit2, this, &TF_Consped_and::MaskEdit2Exit);
    // activated comes from the user's choice and not from setCurrentIndex, so stateClicked can
    // reset the box without starting a seller search.
    kit::ui::onEvent(ui->DBLookupComboBox1, &QComboBox::activated, this, [this] { sellerChosen(true); });
    ui->DBLookupComboBox1->installEventFilter(this);
    kit::ui::onEvent(ui->EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    kit::ui::onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Consped_and::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Consped_and::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Consped_and::BitBtn3Click);
    kit::ui::installEnterNavigation(this);
}

TF_Consped_and::~TF_Consped_and() = default;

// A dialog can be shown more than once, but the lists are filled only the first time. The flag is
// set before FormShow runs, so a first filling that fails is not tried again on the next show.
void TF_Consped_and::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_Consped_and::FormShow()
{
    fillNameBox(ctx_.database(), ui->DBLookupComboBox1,
                QStringLiteral("select NOME from FUNCIONARIOS where SETOR = '1' order by NOME"));
    // Without right 76 there is no query, and nothing is listed until the user picks a filter.
    if (const auto q = romaneioInitialList(ctx_.granted(76)))
        apply(*q);
}

// To deliver is the fallback: it is the answer when neither of the other two buttons is checked.
RomaneioState TF_Consped_and::state() const
{
    if (ui->RadioButton5->isChecked())
        return RomaneioState::Entregues;
    if (ui->RadioButton6->isChecked())
        return RomaneioState::Todos;
    return RomaneioState::AEntregar;
}

void TF_Consped_and::apply(const OsSearchQuery& q)
{
    search_.apply(q);
}

// The new list depends on the state and the user alone. The seller box is reset to match, while a
// client, number or period already typed stays in its box without filtering this list.
void TF_Consped_and::stateClicked(RomaneioState s)
{
    ui->DBLookupComboBox1->setCurrentIndex(0);
    apply(romaneioStateList(s, ctx_.granted(76), ctx_.userName));
}

void TF_Consped_and::Edit1Change()
{
    apply(romaneioTextSearch(state(), RomaneioTextKey::Cliente, ui->Edit1->text()));
}

void TF_Consped_and::Edit2Change()
{
    apply(romaneioTextSearch(state(), RomaneioTextKey::Numero, ui->Edit2->text()));
}

void TF_Consped_and::MaskEdit2Exit()
{
    // Dates that are no dates never reach the statement: told, and the list
    // of the filter before is closed rather than left on show (and taken by
    // "&Retornar") under a period it does not belong to.
    if (!periodGiven(ui->MaskEdit1, ui->MaskEdit2, search_))
        return;
    apply(romaneioPeriodSearch(state(), ui->MaskEdit1->date(), ui->MaskEdit2->date()));
}

// An empty name leaves the list as it is. Both dates are set together or not at all, because
// romaneioSellerSearch ignores a period with only one end.
void TF_Consped_and::sellerChosen(bool cursorOnLast)
{
    const QString seller = ui->DBLookupComboBox1->currentText();
    if (seller.isEmpty())
        return;
    std::optional<QDate> from, to;
    if (ui->RadioButton3->isChecked()) {
        // "Data" on: the seller's romaneios of the period typed; a date
        // missing is told, never dropped for every date of the seller.
        if (!periodGiven(ui->MaskEdit1, ui->MaskEdit2, search_))
            return;
        from = ui->MaskEdit1->date();
        to = ui->MaskEdit2->date();
    }
    apply(romaneioSellerSearch(state(), seller, from, to, cursorOnLast));
}

// Holding a key down sends repeated releases marked as auto-repeat; skipping them runs one query
// when the key is let go instead of one per repeat. The type test must come before the cast, since
// only key events are QKeyEvent. The event is always passed on, so the box still handles the key
// itself.
bool TF_Consped_and::eventFilter(QObject* watched, QEvent* e)
{
    // A key released in the seller box lists the seller's romaneios from the
    // first, where a choice by the mouse stands on the last.
    if (watched == ui->DBLookupComboBox1 && e->type() == QEvent::KeyRelease &&
        !static_cast<QKeyEvent*>(e)->isAutoRepeat())
        kit::ui::guarded([this] { sellerChosen(false); });
    return QDialog::eventFilter(watched, e);
}

// Closing by this button needs a row under the cursor; with none, the user is told and the dialog
// stays open.
void TF_Consped_and::BitBtn1Click()
{
    if (!search_.currentCodigo()) {
        kit::ui::prompts().information(kNenhumItemSelecionado);
        return;
    }
    close();
}

void TF_Consped_and::InformaraDatadaEntrega1Click()
{
    const auto codigo = search_.currentCodigo();
    // The code is kept now, so the confirmation acts on the romaneio the panel was opened for.
    // With no row under the cursor the key is null and the panel opens all the same.
    panelHold_.begin(
        codigo ? QVariant(*codigo) : QVariant(),
        {ui->EvDBGrid3D1, ui->DBGrid2, ui->Edit1, ui->Edit2, ui->MaskEdit1, ui->MaskEdit2, ui->DBLookupComboBox1,
         ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4, ui->RadioButton5, ui->RadioButton6});
    ui->MaskEdit3->setDate(QDate::currentDate());
    ui->Panel2->show();
    ui->MaskEdit3->setFocus();
}

void TF_Consped_and::BitBtn2Click()
{
    // The code kept by the hold comes first; the row under the cursor is used only when there is
    // no hold or its key is null. If that gives no code either, nothing is written and the panel
    // just closes. It is copied here because the hold ends before the rebuild needs it.
    const std::optional<int> codigo = panelHold_.active() && !panelHold_.key().isNull()
                                          ? std::optional<int>(panelHold_.key().toInt())
                                          : search_.currentCodigo();
    if (codigo) {
        // Returning here leaves the panel open and the hold in place, so the date can be corrected
        // and confirmed again.
        if (!ui->MaskEdit3->date().isValid()) {
            kit::ui::prompts().error(kit::text::notADate(ui->MaskEdit3->text()));
            return;
        }
        // Refused by the database (another seat holds the romaneio): the
        // text, then why; the romaneio stays as it was and the list is
        // read again all the same.
        kit::ui::writeOrTell([&] { markRomaneioDelivery(ctx_.database(), *codigo, ui->MaskEdit3->date()); },
                             kit::ui::kSaveFailed);
    }
    // The list as the user had it, on the romaneio acted on.
    ui->Panel2->hide();
    panelHold_.end();
    search_.rebuild(codigo);
}

// Leaves the panel without writing anything. The hold still has to end here, or the grids and
// filters it covers would stay held.
void TF_Consped_and::BitBtn3Click()
{
    ui->Panel2->hide();
    panelHold_.end();
    search_.rebuild(search_.currentCodigo());
}

// The buttons, the window's close box and Escape all end in done(), so the choice is taken here
// rather than in each handler. It is read before QDialog::done, so it is ready when the caller
// resumes, and closed_ keeps the first reading if done() runs again.
void TF_Consped_and::done(int r)
{
    if (!closed_) {
        closed_ = true;
        kit::ui::guarded([this] { chosen_ = search_.currentCodigo(); });
    }
    QDialog::done(r);
}

}  // namespace operations::serviceorders
