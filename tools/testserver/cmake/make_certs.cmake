# Makes a throw-away certificate authority and a server certificate it signs, for loopback use only.
# Called at build time: cmake -DOPENSSL=<openssl> -DOUT=<folder> -P make_certs.cmake
if(NOT OPENSSL OR NOT OUT)
  message(FATAL_ERROR "make_certs.cmake needs -DOPENSSL=... and -DOUT=...")
endif()
file(MAKE_DIRECTORY ${OUT})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${OUT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "certificate step failed (${rc}): ${ARGN}\n${out}${err}")
  endif()
endfunction()

file(WRITE ${OUT}/server.ext
  "basicConstraints=critical,CA:FALSE\n"
  "keyUsage=critical,digitalSignature,keyEncipherment\n"
  "extendedKeyUsage=serverAuth\n"
  "subjectAltName=IP:127.0.0.1,DNS:localhost\n")

run(${OPENSSL} req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650
    -keyout ca.key -out ca.pem.tmp -subj "/CN=Glimmora loopback test CA"
    -addext "basicConstraints=critical,CA:TRUE"
    -addext "keyUsage=critical,keyCertSign,cRLSign")
run(${OPENSSL} req -newkey rsa:2048 -nodes -sha256
    -keyout server.key.tmp -out server.csr -subj "/CN=localhost")
run(${OPENSSL} x509 -req -sha256 -days 3650 -in server.csr
    -CA ca.pem.tmp -CAkey ca.key -set_serial 1 -extfile server.ext -out server.pem.tmp)

# Rename last so an interrupted run never leaves a half-made set behind.
file(RENAME ${OUT}/server.key.tmp ${OUT}/server.key)
file(RENAME ${OUT}/server.pem.tmp ${OUT}/server.pem)
file(RENAME ${OUT}/ca.pem.tmp ${OUT}/ca.pem)
# The CA key has done its one job; nothing else may sign with it.
file(REMOVE ${OUT}/server.csr ${OUT}/server.ext ${OUT}/ca.key)
