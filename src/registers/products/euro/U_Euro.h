// "Cotação do Euro" (instance F_Euro): the euro quotes, the recomputation of
// the euro raw materials' prices from the selected quote and the correction
// of the special-table prices. Opened by Utilitários > Atualização de Moeda >
// "Euro" (right 89).
#pragma once

#include "registers/products/euro/EuroQuotes.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Euro;
}

namespace registers::euro {

class TF_Euro;
inline kit::ui::FormGlobal<TF_Euro> F_Euro;

class TF_Euro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Euro(QWidget* parent = nullptr);
    ~TF_Euro() override;

    EuroQuotes& quotes() { return quotes_; }
    // "1" while a quote is being included, "2" while one is changed.
    const QString& mode() const { return mode_; }

    std::unique_ptr<Ui::TF_Euro> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BitBtn1Click();  // Incluir
    void BitBtn2Click();  // Alterar
    void BitBtn3Click();  // Excluir
    void BitBtn4Click();  // Grava
    void BitBtn5Click();  // Cancelar
    void BitBtn7Click();  // sale prices from the quote
    void BitBtn8Click();  // the special table by an index
    void setEntering(bool on);
    void endEntry();
    void step(int done, int total);

    EuroQuotes quotes_;
    kit::db::DataSetModel model_;
    QString mode_;
    // what an alteration showed when it began: a box left so is not written
    QDate loadedDay_;
    double loadedValue_ = 0;
    // The quote being typed: the list stands still until "&Grava" or
    // "&Cancelar".
    kit::ui::EditHold hold_{this};
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Euro> global_{F_Euro, this};
};

}  // namespace registers::euro
