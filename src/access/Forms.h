// The forms of users, parameters and company data in the form registry
// (called once by the program).
#pragma once

namespace admin {

void registerForms();

}  // namespace admin
