#pragma once

// The numbers every login step reports.
inline constexpr int LOGIN_NOT_DONE = -1;  // no login has completed yet in this run
inline constexpr int LOGIN_NEW_USER = 0;   // no session: a new player is to be signed up
inline constexpr int LOGIN_OK = 1;
inline constexpr int FIRST_START = 2;  // a new player was signed up by quick play
inline constexpr int LOGIN_ERROR = 9;
inline constexpr int TRY_AGAIN = 98;  // reported by no step
inline constexpr int LOGOUT = 99;     // the casino start treats it as a failure
inline constexpr int RELOGIN_FACEBOOK = 150;
inline constexpr int CONNECTED_FACEBOOK = 151;
inline constexpr int RELOGIN_VK = 250;
inline constexpr int CONNECTED_VK = 251;

// The login types: what each provider's getLoginType answers and what the
// auto-login record keeps as `lastLoginType`.
inline constexpr const char* LOGIN_TYPE_EMAIL = "email";
inline constexpr const char* LOGIN_TYPE_QUICK = "quick";
inline constexpr const char* LOGIN_TYPE_FACEBOOK = "facebook";
inline constexpr const char* LOGIN_TYPE_GOOGLE = "google";
inline constexpr const char* LOGIN_TYPE_VK = "vklogin";
