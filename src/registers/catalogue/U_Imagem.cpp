/*
 * Shows a list of items with the picture of the current row, and lets the user store or remove
 * that picture. ProductPictures holds the list and does the database work, while this window
 * passes it the searches and button clicks. The list is opened at the first show, and each move in
 * it redraws the picture through showPicture(). The flag shown_ keeps the search boxes quiet until
 * the list is open.
 */
#include "registers/catalogue/U_Imagem.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Imagem.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "shell/routines/SeatSettings.h"

#include <QEvent>
#include <QFileDialog>

namespace registers {

using kit::ui::guarded;

// Builds the whole window through the protected constructor first, so model_ already exists when
// the product columns are set.
TF_Imagem::TF_Imagem(QWidget* parent, const Context& ctx) : TF_Imagem(productPictureTable(), parent, ctx)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString money = QStringLiteral("##########,0.00");
    setListColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70, {}},
                    {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 300, {}},
                    {QStringLiteral("VL_VENDA"), QStringLiteral("VALOR DE VENDA"), 110, money, right},
                    {QStringLiteral("CUSTO"), QStringLiteral("CUSTO"), 90, money, right},
                    {QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), 140, {}},
                    {QStringLiteral("DTCAD"), QStringLiteral("DT. CADAST."), 90, QStringLiteral("dd/MM/yyyy")},
                    {QStringLiteral("MARCA"), QStringLiteral("MARCA"), 120, {}},
                    {QStringLiteral("UN"), QStringLiteral("UN"), 40, {}},
                    {QStringLiteral("SALDO_M2"), QStringLiteral("SALDO"), 90, money, right},
                    {QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR"), 200, {}}});
}

TF_Imagem::TF_Imagem(PictureTable table, QWidget* parent, const Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Imagem>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setWindowFlag(Qt::Tool);
    // Created before the model, the navigator and the scroll handler below, which all work on its
    // list.
    pictures_ = std::make_unique<ProductPictures>(ctx, std::move(table));
    // The dialog opens in the folder where the shop keeps its pictures.
    chooseFile = [](QWidget* owner) {
        QFileDialog dialog(owner);
        dialog.setObjectName(QStringLiteral("OpenDialog1"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(shell::seat::text(shell::seat::kPicturesFolder));
        dialog.setNameFilters({QStringLiteral("All (*.jpg *.jpeg)"), QStringLiteral("JPEG Image File (*.jpg)"),
                               QStringLiteral("JPEG Image File (*.jpeg)")});
        // Cancelling and accepting without a file both give an empty name.
        if (kit::ui::execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    model_ = new kit::db::DataSetModel(&pictures_->list(), this);
    ui->EvDBGrid3D1->setDataSetModel(model_);
    ui->EvDBGrid3D1->setAlternatingRowColors(true);
    ui->DBNavigator1->setDataSet(&pictures_->list());
    ui->Image1->setScaling(kit::ui::ImageView::Scaling::Stretch);
    // Sends the picture's events through eventFilter(), where the double click is caught.
    ui->Image1->installEventFilter(this);

    // Every move shows the row's picture.
    kit::ui::onEvent(&pictures_->list(), &kit::db::DataSet::scrolled, this, &TF_Imagem::showPicture);
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Text that changes before the first show must not search a list that is not open yet.
        if (shown_)
            guarded([&] { pictures_->searchDescription(t); });
    });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown_)
            guarded([&] { pictures_->searchCode(t); });
    });
    kit::ui::onClicked(ui->SpeedButton3, this, &TF_Imagem::SpeedButton3Click);
    kit::ui::onClicked(ui->Button3, this, &TF_Imagem::Button3Click);
    kit::ui::onClicked(ui->Button1, this, &QDialog::close);
}

TF_Imagem::~TF_Imagem() = default;

void TF_Imagem::setListColumns(const QVector<kit::db::GridColumn>& columns)
{
    model_->setColumns(columns);
    // The model is handed to the grid again so that the grid takes up the new columns.
    ui->EvDBGrid3D1->setDataSetModel(model_);
}

void TF_Imagem::showPicture()
{
    const kit::db::DataSet& ds = pictures_->list();
    // With the list closed or empty there is no row to read, so the code label is cleared.
    ui->DBText1->setText(ds.isActive() && !ds.isEmpty() ? ds.field(QStringLiteral("CODIGO")).asString() : QString());
    guarded([this] { CarregaImagem(pictures_->picture(), ui->Image1, &pictures_->list()); });
}

void TF_Imagem::clearSearchTexts()
{
    // A search text that was not empty searches again on the empty text.
    ui->Edit1->clear();
    ui->Edit2->clear();
}

void TF_Imagem::SpeedButton3Click()
{
    // The right is asked before the file dialog opens, so a user without it never gets to choose a
    // file.
    if (!pictures_->testRight())
        return;
    const QString path = chooseFile ? chooseFile(this) : QString();
    guarded([&] {
        // The row's code is taken now, because clearing the search texts may search again and move
        // the list. With an empty list it stays invalid and nothing is looked up afterwards.
        const QVariant kept =
            pictures_->list().isEmpty() ? QVariant() : pictures_->list().value(QStringLiteral("CODIGO"));
        // Stores before the searches are cleared, while the list still stands on the row the user
        // chose.
        pictures_->storeFile(path);
        clearSearchTexts();
        // Goes back to the item worked on: if code 15 was found by a search, the list is again on
        // 15 once the texts are empty.
        if (kept.isValid())
            pictures_->list().locate(QStringLiteral("CODIGO"), kept);
    });
    // Draws the picture again even if the list ended on the same row and signalled no move.
    showPicture();
}

void TF_Imagem::Button3Click()
{
    if (!pictures_->testRight())
        return;
    guarded([this] { pictures_->removePicture(); });
    // Removing a picture need not move the list, so the redraw is asked for here.
    showPicture();
}

void TF_Imagem::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can be shown more than once; the opening below belongs to the first time only.
    if (shown_)
        return;
    guarded([this] { pictures_->open(); });
    // Set after the open, so that the search handlers start to act only then; the first row is
    // drawn next by a direct call.
    shown_ = true;
    showPicture();
}

void TF_Imagem::closeEvent(QCloseEvent* e)
{
    // The list is closed before the dialog handles the event.
    guarded([this] { pictures_->close(); });
    QDialog::closeEvent(e);
}

bool TF_Imagem::eventFilter(QObject* watched, QEvent* e)
{
    // A double click on the picture removes it, as "Excluir Imagem" does.
    if (watched == ui->Image1 && e->type() == QEvent::MouseButtonDblClick) {
        // Goes through the button's own handler, so the same right is asked.
        Button3Click();
        // True ends the event here; all others go on to the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace registers
