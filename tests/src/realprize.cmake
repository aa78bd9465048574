# tests of the physical prize's screens: the prize-won overlay, the
# chips-instead layer and the delivery form, drawn with the app's build-time
# artwork against the content test server
glimmora_add_test(NAME realprize_test
  SOURCES
    shell/ShellTest.cpp
    realprize/RealPrizeTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(realprize_test app_artwork)

# tests of the real-money cashier, its form parts, personal-data step and cash-out
# wizard against the in-process test server
glimmora_add_test(NAME cashier_test
  SOURCES
    shell/ShellTest.cpp
    realprize/CashierFormsTest.cpp
    realprize/CashierTest.cpp
    realprize/CashOutTest.cpp
    realprize/TransHistoryTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(cashier_test app_artwork)
