/*
 * Keeps the differing traits of the customer layouts in one constant table and hands out a row of
 * it by enum value. The helpers isBudget, isOrder and isDotMatrix read the same rows through info,
 * so a changed cell reaches them and every other caller at once. Nothing is built or changed at
 * run time.
 */
#include "printing/layouts/customer/CustomerMembers.h"

namespace printing::layouts::customer {

namespace {

using HP = HeaderPicture;

// clang-format off
constexpr MemberInfo kCustomerMembers[kMemberCount] = {
    // member               class                   paper           budget byName cod2  texts  picture          name        prodPic matrix qtys   shade  numbers
    {Member::ImBudget,     "TF_Impedido_im",       Paper::Letter,  true,  false, true,  false, HP::LogoFile,    "QRImage2", false,  true,  false, false, false},
    {Member::ImOrder,      "TF_Impevenda_im",      Paper::Letter,  false, false, false, false, HP::LogoFile,    "QRImage2", false,  true,  false, false, false},
    {Member::Ma,           "TF_Impedido_ma",       Paper::A4,      true,  true,  true,  true,  HP::LogoFile,    "QRImage2", false,  false, true,  true,  false},
    {Member::BrenolBudget, "TF_Impedido_c_brenol", Paper::A4,      true,  true,  true,  true,  HP::Letterhead,  "QRImage3", true,   false, true,  true,  false},
    {Member::BrenolOrder,  "TF_impevenda_brenol",  Paper::A4Small, false, false, true,  true,  HP::Letterhead,  "QRImage3", true,   false, true,  false, false},
    {Member::QrtBudget,    "TF_Impedido_qrt",      Paper::A4,      true,  true,  true,  true,  HP::Letterhead,  "QRImage2", false,  false, false, true,  true},
    {Member::QrtOrder,     "TF_Impevenda_qrt",     Paper::A4,      false, true,  true,  true,  HP::CompanyLogo, "QRImage2", false,  false, false, true,  true},
    {Member::VsnBudget,    "TF_Impedido_vsn",      Paper::A4,      true,  true,  true,  true,  HP::Letterhead,  "QRImage2", true,   false, true,  true,  false},
    {Member::VsnOrder,     "TF_Impevenda_vsn",     Paper::A4Small, false, false, true,  true,  HP::Letterhead,  "QRImage2", true,   false, true,  false, false},
    {Member::Lum,          "TF_Impevenda_lum",     Paper::A4Small, false, false, true,  true,  HP::LogoFile,    "QRImage2", false,  false, true,  false, false},
};
// clang-format on

}  // namespace

const MemberInfo& info(Member m)
{
    // The enum value is the row's position, so the rows must stand in the order of Member:
    // Member::Ma is 2 and takes the third row. A member added to the enum needs its row at the
    // same place and a higher kMemberCount. The reference points into the table itself and stays
    // valid.
    return kCustomerMembers[int(m)];
}

}  // namespace printing::layouts::customer
