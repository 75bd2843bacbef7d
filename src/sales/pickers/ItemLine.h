// The item line a product picker fills, seen from the picker: what it reads
// of the form that opened it (the sales form, a service-order form, the
// romaneio form) and what it writes back into that form's item controls when
// it closes. Each opener answers through an ItemLineOpener; the picker finds
// it by its caller code (PesproModo):
//
//   "1"  the sales form (F_Vendas), found through its global while it lives;
//   "3"  the service-order or romaneio form that shows the picker, which
//        installs itself for the time the picker is open:
//
//          sales::pickers::OpenerScope scope(QStringLiteral("3"), &myItemLine);
//          shell::PesproModo = QStringLiteral("3");
//          kit::ui::openModal<TF_Pespro>(this);
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace sales::pickers {

// What a picker reads of its opener (the opener's own controls and rows).
struct OpenerFacts {
    bool specialTableBox = false;  // CheckBox32: the document uses the special price table
    QVariant currentProduct;       // CODIGO its product list stands on
    QVariant currentGroup;         // ITEM_SERV of its current scratch item
    double quantity = 0;           // "Qtde" (RealEdit1)
    QString controle;              // its PARAM row: CONTROLE, CONTROLE1, IND_SER
    QString controle1;
    QString indSer;
    QString sellerTbes;        // TBES of the document's seller
    QString clientTesp;        // T_ESP of the document's client
    double localityIndex = 0;  // INDICE of the document's locality (freight per m²)
    QString itemModo;          // the sales form's ItemModo ("3": an item is being altered), set by the picker
    double dornel = 0;         // the sales form's v_dornel (quantity x length of the last raw material)
};

// What the picker writes into the opener's item line. Whatever is left unset
// keeps what the opener had.
struct ItemLineFill {
    // RealEdit45 of the sales form: the locality freight amount per m².
    std::optional<kit::text::Money> localityAmount;

    bool hasItem = false;  // the fields below are written
    QVariant productCode;  // the opener's product and group lists stand on these
    QVariant groupCode;
    QString description;                         // Edit3 "Desc."
    QString unit;                                // Edit4 "Und."
    kit::text::Money unitPrice;                  // RealEdit5 (two decimals)
    bool priced = true;                          // false: RealEdit5 keeps what it had
    std::optional<bool> descriptionEnabled;      // Edit3 open for typing (a free-text item)
    std::optional<double> surcharge;             // RealEdit4 "Acres.Serviço"
    std::optional<double> rt;                    // RealEdit6 "R.T."
    std::optional<double> groupIndex;            // RealEdit20
    std::optional<QString> groupUnit;            // Edit17
    std::optional<QString> groupCodeText;        // Edit34 and the caption of Label69
    std::optional<double> quantity;              // RealEdit1 "Qtde"
    std::optional<double> length;                // RealEdit2 "Comprimento"
    std::optional<double> width;                 // RealEdit3 "Largura"
    bool measuresEnabled = false;                // "Comprimento" and "Largura" (the quantity is always enabled)
    std::optional<bool> surchargeEnabled;        // RealEdit4
    std::optional<QString> surchargeCaption;     // SpeedButton9: "%" or "$"
    std::optional<bool> surchargeButtonEnabled;  // SpeedButton9
};

class ItemLineOpener {
public:
    virtual ~ItemLineOpener() = default;
    virtual OpenerFacts facts() const = 0;
    // Writes the fill into the item line, its lists standing on the chosen
    // product and group.
    virtual void fill(const ItemLineFill& f) = 0;
};

// The opener of a caller code: one installed for it, else for "1" the sales
// form while it lives (SalesItemLine); null when there is none.
ItemLineOpener* openerFor(const QString& modo);

// Installs `opener` for the caller code while the scope lives (the one it
// replaces comes back after it).
class OpenerScope {
public:
    OpenerScope(QString modo, ItemLineOpener* opener);
    ~OpenerScope();
    OpenerScope(const OpenerScope&) = delete;
    OpenerScope& operator=(const OpenerScope&) = delete;

private:
    QString modo_;
    ItemLineOpener* previous_;
};

}  // namespace sales::pickers
