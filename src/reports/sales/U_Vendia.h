// "Relação de Vendas Por Produtos": the quantities sold per product of a
// period, of one item kind or all, optionally of one group; "Atualização"
// carries each product's current group into its sold items.
#pragma once

#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Vendia;
}

namespace reports::sales {

inline const QString kSemDadosImpressao = QStringLiteral("Não possui dados para impressão");
// "Atualização" refused by the database: the text, then why.
inline const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");

class TF_Vendia : public QDialog {
    Q_OBJECT
public:
    explicit TF_Vendia(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Vendia() override;

    void SpeedButton5Click();  // "&Imprimir"
    void BitBtn1Click();       // "Atualização"
    // The print of the options; false when refused or empty (told).
    bool printSpec(ListingSpec& spec);

    std::unique_ptr<Ui::TF_Vendia> ui;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString kind() const;
    ReportContext ctx_;
};

}  // namespace reports::sales
