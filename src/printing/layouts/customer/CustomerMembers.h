// The ten budget and order layouts made for particular firms and for the
// dot-matrix printer, as one table: the paper, how each reads its rooms and
// items, where its header picture comes from and which running values its
// bands keep. The layouts, their set-up and their bands look a member up
// here instead of testing class names.
#pragma once

namespace printing::layouts::customer {

enum class Member {
    ImBudget,      // TF_Impedido_im, the budget for dot-matrix printers
    ImOrder,       // TF_Impevenda_im, the order for dot-matrix printers
    Ma,            // TF_Impedido_ma, budget model 7
    BrenolBudget,  // TF_Impedido_c_brenol
    BrenolOrder,   // TF_impevenda_brenol
    QrtBudget,     // TF_Impedido_qrt
    QrtOrder,      // TF_Impevenda_qrt
    VsnBudget,     // TF_Impedido_vsn
    VsnOrder,      // TF_Impevenda_vsn
    Lum,           // TF_Impevenda_lum
};
inline constexpr int kMemberCount = 10;

// "A4Small" is A4 paper with the same margins here.
enum class Paper { Letter, A4, A4Small };

enum class HeaderPicture {
    LogoFile,     // LogoRel.jpg of the program's folder, loaded by the set-up
    CompanyLogo,  // EMPRESA.LOGO, loaded again by every page header
    Letterhead,   // the firm's own letterhead, stored with the layout
};

struct MemberInfo {
    Member member;
    const char* className;  // its name in the form registry
    Paper paper;
    bool budget;
    bool roomsByName;  // rooms in name order; otherwise as the dispatch wrote them
    bool itemsByCod2;  // the form's items (X_MOVITEMP) in COD2 order; otherwise as written (COD1)
    bool roomTexts;    // prints the rooms' texts (X_HIST_AMBIENTE)
    HeaderPicture picture;
    const char* pictureName;  // QRImage2, or QRImage3 in the brenol layouts
    bool productPictures;     // the item band loads the product's picture
    bool dotMatrix;           // printed in a monospaced face, as a dot-matrix printer would
    bool roomQuantities;      // QTDE MAT., PRV., SER., MOB. of the room
    bool shading;             // zebra rows
    bool numbering;           // room and item numbers
};

const MemberInfo& info(Member m);
inline bool isBudget(Member m)
{
    return info(m).budget;
}
inline bool isOrder(Member m)
{
    return !info(m).budget;
}
// Three order layouts of customer firms that share one design of item lines,
// client block and totals: brenol, vsn and lum.
inline bool isCustomerOrder(Member m)
{
    return m == Member::BrenolOrder || m == Member::VsnOrder || m == Member::Lum;
}
inline bool isDotMatrix(Member m)
{
    return info(m).dotMatrix;
}

}  // namespace printing::layouts::customer
