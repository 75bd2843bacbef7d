/*
 * Lets the user browse, add, replace and delete the pictures of one order, above whose image its
 * header and items are listed for reading. store_ reads and writes the pictures, pictures_ holds
 * the list as last read, and current_ is the index shown, -1 when there is none. FormShow() fills
 * these on the first show. After that each change must bring the list, the index, the buttons and
 * the image back in step, which reloadAtLast() does by reading again and Button3Click() does in
 * memory.
 */
#include "operations/osside/U_OsBS.h"

#include "ui_U_OsBS.h"

#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QFile>
#include <QFileDialog>

namespace operations::osside {

// IBTransaction1 serves only the two grids and is never committed here, so it is set to end in a
// rollback. Pictures are written through store_, which gets the database itself.
TF_OsBS::TF_OsBS(kit::db::Database& db, int codigo, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_OsBS>()),
      store_(db, codigo),
      IBTransaction1(db, kit::db::EndAction::Rollback),
      Qy_Movimento(IBTransaction1),
      Qy_Movimento1(IBTransaction1),
      headerModel_(&Qy_Movimento),
      itemsModel_(&Qy_Movimento1)
{
    ui->setupUi(this);
    // The statements are only set up here. FormShow() opens them, so a failed reading happens
    // under guarded() and not while the dialog is being built.
    Qy_Movimento.setSql(QStringLiteral("select * from MOVENTREGA where CODIGO = :codigo"));
    Qy_Movimento.bind(QStringLiteral("codigo"), codigo);
    Qy_Movimento1.setSql(QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :codigo order by I_VENDAS"));
    Qy_Movimento1.bind(QStringLiteral("codigo"), codigo);
    headerModel_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
                             {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 70},
                             {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 320},
                             {QStringLiteral("DATA"), QStringLiteral("DATA"), 90, QStringLiteral("dd/MM/yyyy")},
                             {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, QStringLiteral("#,##0.00"),
                              Qt::AlignRight | Qt::AlignVCenter}});
    // Titles are read as UTF-8 because some carry accents, such as "CÓDIGO"; field names and masks
    // are plain ASCII.
    const auto num = [](const char* f, const char* t, const char* mask) {
        return kit::db::GridColumn{QString::fromLatin1(f), QString::fromUtf8(t), 80, QString::fromLatin1(mask),
                                   Qt::AlignRight | Qt::AlignVCenter};
    };
    const auto txt = [](const char* f, const char* t, int w = 90) {
        return kit::db::GridColumn{QString::fromLatin1(f), QString::fromUtf8(t), w};
    };
    itemsModel_.setColumns({txt("COD_PRODUTO", "CÓDIGO"),
                            txt("DESCRICAO", "DESCRIÇÃO", 260),
                            num("QTDE", "QTDE", "#,##0.00"),
                            num("COMPRIMENTO", "COMP.", "#,##0.000"),
                            num("LARGURA", "LARG.", "#,##0.000"),
                            num("QTDE_M2", "M2", "#,##0.000"),
                            num("TOTAL_VISTA", "VALOR", "#,##0.00"),
                            txt("AMBIENTE", "AMBIENTE", 150),
                            txt("UM", "UM", 40),
                            txt("N_VENDAS", "NUMERO", 70),
                            {QStringLiteral("DATA"), QStringLiteral("DATA"), 90, QStringLiteral("dd/MM/yyyy")},
                            txt("COND_PGTO", "COND_PGTO"),
                            txt("MARCA", "MARCA"),
                            txt("N_FABRICANTE", "N_FABRICANTE"),
                            txt("VENDEDOR", "VENDEDOR"),
                            num("ICMS", "ICMS", "#,##0.00"),
                            num("TOTAL_ICMS", "TOTAL_ICMS", "#,##0.00"),
                            num("PRECO_UNIT", "PRECO_UNIT", "#,##0.00"),
                            num("PRECO_VISTA", "PRECO_VISTA", "#,##0.00"),
                            num("PRECO_PRAZO", "PRECO_PRAZO", "#,##0.00"),
                            num("DESCONTO", "DESCONTO", "#,##0.00"),
                            num("TOTAL_PRAZO", "TOTAL_PRAZO", "#,##0.00"),
                            num("COMISSAO_VISTA", "COMISSAO_VISTA", "#,##0.00"),
                            num("COMISSAO_PRAZO", "COMISSAO_PRAZO", "#,##0.00"),
                            num("MAODEOBRA", "MAODEOBRA", "#,##0.00"),
                            txt("GRUPO", "GRUPO"),
                            txt("TIPO_ITEM", "TIPO_ITEM"),
                            txt("I_VENDAS", "I_VENDAS"),
                            txt("CODCLI", "COD. CLIENTE")});
    ui->DBGrid1->setDataSetModel(&headerModel_);
    ui->DBGrid2->setDataSetModel(&itemsModel_);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->Image1->setScaling(kit::ui::ImageView::Scaling::Stretch);

    kit::ui::onClicked(ui->SpeedButton3, this, &TF_OsBS::SpeedButton3Click);
    kit::ui::onClicked(ui->SpeedButton1, this, &TF_OsBS::SpeedButton1Click);
    kit::ui::onClicked(ui->Button3, this, &TF_OsBS::Button3Click);
    kit::ui::onClicked(ui->nbFirst, this, [this] { moveTo(0); });
    // Prior and next may ask for an index outside the list; moveTo() brings it back in.
    kit::ui::onClicked(ui->nbPrior, this, [this] { moveTo(current_ - 1); });
    kit::ui::onClicked(ui->nbNext, this, [this] { moveTo(current_ + 1); });
    kit::ui::onClicked(ui->nbLast, this, [this] { moveTo(pictureCount() - 1); });
    kit::ui::onClicked(ui->Button1, this, &QDialog::close);
    // pictures_ is still empty, so replacing, deleting and the navigator start disabled.
    setButtons();
}

TF_OsBS::~TF_OsBS() = default;

void TF_OsBS::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A later show keeps the picture the user was on.
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_OsBS::FormShow()
{
    Qy_Movimento.open();
    Qy_Movimento1.open();
    found_ = Qy_Movimento.recordCount() > 0;
    if (!found_) {
        // The buttons are set before the message, so they are already off while it is open.
        setButtons();
        kit::ui::prompts().information(QStringLiteral("Pedido Não Encontrado"));
        return;
    }
    // Kept for SpeedButton3Click(), which stores it with each new picture.
    nomcli_ = Qy_Movimento.field(QStringLiteral("NOMCLI")).asString();
    pictures_ = store_.list();
    current_ = pictures_.isEmpty() ? -1 : 0;
    setButtons();
    showPicture();
}

void TF_OsBS::setButtons()
{
    // Replacing or deleting needs a picture to act on; nothing at all without
    // the O.S.
    const bool any = found_ && !pictures_.isEmpty();
    ui->SpeedButton3->setEnabled(found_);
    ui->SpeedButton1->setEnabled(any);
    ui->Button3->setEnabled(any);
    ui->DBNavigator1->setEnabled(any);
}

void TF_OsBS::showPicture()
{
    // Decoded in memory: bytes that are no picture show nothing.
    if (current_ < 0 || current_ >= pictures_.size())
        ui->Image1->clear();
    else
        ui->Image1->setBytes(pictures_[current_].desenho);
}

void TF_OsBS::moveTo(int index)
{
    // Needed before the clamp: with no pictures the upper bound would be -1, below the lower one,
    // which std::clamp does not allow. With three pictures, next on index 2 asks for 3 and stays
    // on 2, and prior on 0 asks for -1 and stays on 0.
    if (pictures_.isEmpty())
        return;
    current_ = std::clamp(index, 0, int(pictures_.size()) - 1);
    showPicture();
}

// Fills bytes and returns true only when a file was chosen and opened. A cancelled dialog returns
// false silently, a file that cannot be opened returns false after a warning, and bytes is left as
// it was in both cases.
bool TF_OsBS::choosePicture(QByteArray& bytes)
{
    QFileDialog dialog(this, windowTitle());
    dialog.setObjectName(QStringLiteral("OpenPictureDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("All (*.jpg *.jpeg)"), QStringLiteral("JPEG Image File (*.jpg)"),
                           QStringLiteral("JPEG Image File (*.jpeg)")});
    if (kit::ui::execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QFile f(dialog.selectedFiles().constFirst());
    if (!f.open(QIODevice::ReadOnly)) {
        kit::ui::prompts().warning(QStringLiteral("Não foi possível ler o arquivo ") + f.fileName() +
                                   QStringLiteral("."));
        return false;
    }
    bytes = f.readAll();
    return true;
}

void TF_OsBS::reloadAtLast()
{
    pictures_ = store_.list();
    // An empty list gives 0 - 1 = -1, the same mark for no picture that FormShow() uses, so
    // showPicture() clears the image.
    current_ = int(pictures_.size()) - 1;
    setButtons();
    showPicture();
}

void TF_OsBS::SpeedButton3Click()
{
    QByteArray bytes;
    // The question is asked only once a file has been read. Whatever the answer, the list is read
    // again and its last picture is shown.
    if (choosePicture(bytes) && kit::ui::prompts().confirm(QStringLiteral("Deseja gravar este arquivo?")))
        store_.add(bytes, nomcli_);
    reloadAtLast();
}

void TF_OsBS::SpeedButton1Click()
{
    if (current_ < 0)
        return;
    // The key is taken before the file dialog opens, and the replacement goes by it, not by a
    // position in the list.
    const int key = pictures_[current_].codigo;
    QByteArray bytes;
    if (choosePicture(bytes) && kit::ui::prompts().confirm(QStringLiteral("Deseja gravar este arquivo?")))
        kit::ui::writeOrTell([&] { store_.replace(key, bytes); });
    // Runs after a refused or failed replacement too, so the window shows what is stored. The view
    // moves to the last picture, not to the one replaced.
    reloadAtLast();
}

void TF_OsBS::Button3Click()
{
    if (current_ < 0)
        return;
    // The picture shown when asked is the one removed; gone meanwhile, the
    // removal is refused and the pictures stay as shown.
    const int key = pictures_[current_].codigo;
    if (!kit::ui::prompts().confirm(QStringLiteral("Deseja Excluir Esta Imagem?")))
        return;
    if (!kit::ui::writeOrTell([&] { store_.remove(key); }, kit::ui::kDeleteFailed))
        return;
    // Reached only once the stored picture is gone, so the list in memory can follow without
    // another reading.
    pictures_.removeAt(current_);
    // Of three pictures, removing index 1 keeps current_ at 1, now the one that came after;
    // removing index 2 leaves two and steps back to 1. Removing the only one gives -1, which
    // disables the buttons that need a picture and clears the image.
    if (current_ >= pictures_.size())
        current_ = int(pictures_.size()) - 1;
    setButtons();
    showPicture();
}

}  // namespace operations::osside
