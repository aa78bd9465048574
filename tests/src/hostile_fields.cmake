# hostile numbers through the readers of the features that hold a field to a range of their own
glimmora_add_test(NAME hostile_fields_test
  SOURCES hostile/HostileFieldsTest.cpp
  LIBS system_shell)
