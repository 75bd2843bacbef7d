// Pictures of the catalogue: each item's picture is chosen from a file and
// stored, or removed.
#pragma once

#include "registers/products/ProductPictures.h"

#include "kit/ui/FormGlobal.h"

#include "kit/db/DataSetModel.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TF_Imagem;
}

namespace registers {

class TF_Imagem;
inline kit::ui::FormGlobal<TF_Imagem> F_Imagem;

class TF_Imagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_Imagem(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Imagem() override;

    ProductPictures& pictures() { return *pictures_; }

    // The picture-file dialog "OpenDialog1", opening in the seat's pictures
    // folder (shell::seat::kPicturesFolder); an empty name means none was
    // chosen. Tests of what follows the choice put their own in its place.
    std::function<QString(QWidget*)> chooseFile;

    void SpeedButton3Click();  // "Selecionar e Gravar Imagem"
    void Button3Click();       // "Excluir Imagem"

    std::unique_ptr<Ui::TF_Imagem> ui;

protected:
    // The same window over another table keeping pictures (the composed
    // services' modules): the subclass gives its caption and columns.
    TF_Imagem(PictureTable table, QWidget* parent, const Context& ctx);
    void setListColumns(const QVector<kit::db::GridColumn>& columns);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showPicture();
    void clearSearchTexts();

    std::unique_ptr<ProductPictures> pictures_;
    kit::db::DataSetModel* model_ = nullptr;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Imagem> global_{F_Imagem, this};
};

}  // namespace registers
