// "Pesquisa de Produtos e Serviços": the product and service picker. The user
// chooses a service group and a catalogue item; when the dialog closes,
// however it closes, the group and product under the cursors are the choice
// and are written, described and priced, into the item line of the form that
// opened it (by the caller code PesproModo: "1" the sales form, "3" a
// service-order form). Opened for consultation (PesproConsulta "1") it
// writes nothing. Its context menu lists the orders that sold the product.
#pragma once

#include "sales/pickers/ItemLine.h"
#include "sales/pickers/ProductPicker.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Pespro;
}

namespace sales::pickers {

class TF_Pespro;
inline kit::ui::FormGlobal<TF_Pespro> F_Pespro;

class TF_Pespro : public ProductPicker {
    Q_OBJECT
public:
    explicit TF_Pespro(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pespro() override;

    QMenu* popupMenu() const { return PopupMenu1; }

    // The handlers the form's controls run (public for the item forms'
    // tests, which cannot move the focus on the offscreen platform).
    void Edit1Exit();
    void PopupMenu1Popup() { captionOrdersItem(); }
    void Pedidos1Click();  // shows the orders panel
    void BitBtn2Click();   // "OK" of the orders panel
    void EdDBGrid1DblClick() { closeWhenChoosing(); }

    std::unique_ptr<Ui::TF_Pespro> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void FormShow() override;
    void FormClose() override;

private:
    void setProductColumns(bool specialPrice);
    bool writesInto(const QString& modo) const;

    QString modo_;  // PesproModo when the dialog was shown
    OpenerFacts facts_;
    kit::ui::FormGlobalBinding<TF_Pespro> global_{F_Pespro, this};
};

}  // namespace sales::pickers
