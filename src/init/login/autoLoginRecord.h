#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// The stored auto-login record: how to log the player in again. Its password
// and token live in the credential store (the player-state store splits them
// off); the file keeps only the type and the e-mail.
namespace autologin {

// The record with its secrets, null when none is stored.
nlohmann::json read();
// `lastLoginType` of the stored record, "" when there is none.
std::string type();
// {type, email} with the password kept as the record's credential entry.
void writeWithPassword(const std::string& type, const std::string& email, const std::string& password);
// {type, token}; an empty token is kept in the record as "".
void writeWithToken(const std::string& type, const std::string& token);
// {type} alone; any earlier password or token entry goes.
void writeType(const std::string& type);
void remove();

}  // namespace autologin
