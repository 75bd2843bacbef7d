// "Tabela de Preços": the selection of catalogue items (kind, one of the
// group, supplier and brand lists, the order in force when it was built) and
// the print of one of its five models.
#pragma once

#include "purchasing/common/PurchasingContext.h"
#include "purchasing/prices/CatalogueListings.h"

#include <QDialog>
#include <memory>

class QComboBox;

namespace Ui {
class TF_Precos;
}

namespace purchasing::prices {

class TF_Precos : public QDialog {
    Q_OBJECT
public:
    explicit TF_Precos(Context ctx, QWidget* parent = nullptr);
    ~TF_Precos() override;

    void kindClicked(int kind);
    void listClicked(QComboBox* list);
    void listEscape(QComboBox* list);
    void modelClicked();
    PriceModel model() const;
    PriceOptions options() const;
    const PriceSelection& selection() const { return selection_; }
    void SpeedButton5Click();  // "&Imprimir"

    std::unique_ptr<Ui::TF_Precos> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int kind() const;
    void rebuild(const QString& column = {}, const QString& value = {});
    void uncheck(class QRadioButton* r);

    Context ctx_;
    PriceSelection selection_;
};

}  // namespace purchasing::prices
