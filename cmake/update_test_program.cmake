# Test builds of the desktop program that update themselves from a loopback server.
#
# At configure time this makes, once per build folder, under update-test/:
#   ca.pem / ca.key          a certificate authority trusted only by these test builds
#   server.pem / server.key  the loopback server's certificate (127.0.0.1), signed by it
#   release.key / .pub       a minisign signing key without a password, and its public key
# A test program asks https://127.0.0.1:${HARTHWICK_TEST_UPDATE_PORT}/downloads/latest.json,
# trusts ca.pem besides the system's store and accepts releases signed with release.key.
# None of this reaches the release program: it is set on these targets only.
set(HARTHWICK_UPDATE_TEST_DIR ${PROJECT_BINARY_DIR}/update-test)
# A port of its own per build folder, so two checkouts on one machine do not meet.
string(MD5 folder_hash "${PROJECT_BINARY_DIR}")
string(SUBSTRING "${folder_hash}" 0 4 folder_hash)
math(EXPR default_port "0x${folder_hash} % 20000 + 40000")
set(HARTHWICK_TEST_UPDATE_PORT ${default_port} CACHE STRING "Loopback port of the test update server")

function(harthwick_make_update_test_keys)
  set(dir ${HARTHWICK_UPDATE_TEST_DIR})
  if(EXISTS ${dir}/release.pub AND EXISTS ${dir}/server.pem)
    return()
  endif()
  file(MAKE_DIRECTORY ${dir})
  find_program(OPENSSL openssl REQUIRED)
  find_program(MINISIGN minisign REQUIRED)
  execute_process(
    COMMAND ${OPENSSL} req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Harthwick test authority"
            -keyout ca.key -out ca.pem
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${dir} OUTPUT_QUIET ERROR_QUIET)
  file(WRITE ${dir}/server.ext "subjectAltName=IP:127.0.0.1\n")
  execute_process(
    COMMAND ${OPENSSL} req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${dir} OUTPUT_QUIET ERROR_QUIET)
  execute_process(
    COMMAND ${OPENSSL} x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 3650
            -extfile server.ext -out server.pem
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${dir} OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${MINISIGN} -G -W -f -p release.pub -s release.key
                  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${dir} OUTPUT_QUIET ERROR_QUIET)
endfunction()
harthwick_make_update_test_keys()
execute_process(COMMAND base64 -w0 ${HARTHWICK_UPDATE_TEST_DIR}/release.pub
                OUTPUT_VARIABLE HARTHWICK_UPDATE_TEST_PUBLIC_KEY COMMAND_ERROR_IS_FATAL ANY)

# harthwick_add_update_test_program(<target> VERSION <version>
#                                   [DEFINITIONS <definition>...] [LIBRARIES <library>...])
# The desktop program (the real pages) running as <version>, with the loopback endpoint,
# the test authority and the test key. DEFINITIONS and LIBRARIES are added to the
# program's own for a variant build.
function(harthwick_add_update_test_program target)
  cmake_parse_arguments(ARG "" "VERSION" "DEFINITIONS;LIBRARIES" ${ARGN})
  add_executable(${target} ${PROJECT_SOURCE_DIR}/src/e2e/update_test_program.cpp)
  target_link_libraries(${target} PRIVATE harthwick_platform_gtk harthwick_startup ${ARG_LIBRARIES})
  target_compile_definitions(
    ${target} PRIVATE
    HARTHWICK_TEST_UPDATE_ENDPOINT="https://127.0.0.1:${HARTHWICK_TEST_UPDATE_PORT}/downloads/latest.json"
    HARTHWICK_TEST_UPDATE_PUBLIC_KEY="${HARTHWICK_UPDATE_TEST_PUBLIC_KEY}"
    HARTHWICK_TEST_UPDATE_CA_FILE="${HARTHWICK_UPDATE_TEST_DIR}/ca.pem"
    HARTHWICK_TEST_PROGRAM_VERSION="${ARG_VERSION}" ${ARG_DEFINITIONS})
endfunction()
