// "Exportador de Excel para Firebird" of one customer firm: new costs by
// manufacturer's code ("Atualizar", "Calcular") or new resale products
// ("Incluir"), with the lists of what did not match and their prints.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/workbooks/WorkbookReader.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Excel;
}

namespace purchasing::workbooks {

class TF_Excel : public QDialog {
    Q_OBJECT
public:
    explicit TF_Excel(Context ctx, QWidget* parent = nullptr);
    ~TF_Excel() override;

    void modeChanged();
    void BitBtn1Click();  // "Preparar"
    void Button2Click();  // "Exportar"
    void BitBtn2Click();  // "Calcular"
    void BitBtn5Click();  // "Incluir"

    std::unique_ptr<Ui::TF_Excel> ui;

private:
    void showStaged();
    void emptyStaged();  // this seat's staged rows of both modes
    // While "Calcular" or "Incluir" writes the staged rows, the mode and the
    // sheet stay as they were staged.
    void holdStaged();

    Context ctx_;
    std::unique_ptr<ListGrid> prices_;    // X_EXCEL ("Atualizar")
    std::unique_ptr<ListGrid> products_;  // X_EXCELS ("Incluir")
    Sheet sheet_;
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Excel")};
};

}  // namespace purchasing::workbooks
