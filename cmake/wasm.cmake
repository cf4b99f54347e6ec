# Compiles the core with Debian's emscripten into ui/generated/calc.{mjs,wasm}.
# emcc is not the project's compiler, so each source gets its own command
# (with a depfile, so only changed sources are rebuilt).
find_program(EMCC emcc REQUIRED)

set(WASM_DIR ${PROJECT_BINARY_DIR}/wasm)
set(WASM_OUT_DIR ${PROJECT_SOURCE_DIR}/ui/generated)
set(WASM_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(WASM_COMPILE_FLAGS -std=c++20 -O2 -fwasm-exceptions
  -I${PROJECT_SOURCE_DIR}/core/include -I${PROJECT_SOURCE_DIR}/core/src -idirafter /usr/include)
set(WASM_LINK_FLAGS -O2 -fwasm-exceptions
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createCalcModule -sENVIRONMENT=web
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=5242880
  -sEXPORTED_FUNCTIONS=_calc_json,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8)

set(WASM_OBJECTS)
foreach(source ${CORE_SOURCES} ${CORE_GENERATED_SOURCES} ${PROJECT_SOURCE_DIR}/core/src/wasm/calc_json.cpp)
  if(source IN_LIST CORE_GENERATED_SOURCES)
    file(RELATIVE_PATH rel ${PROJECT_BINARY_DIR} ${source})
  else()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/core/src ${source})
  endif()
  string(REPLACE "/" "__" objname ${rel})
  set(object ${WASM_DIR}/${objname}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${WASM_ENV} ${EMCC} ${WASM_COMPILE_FLAGS} -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source}
    DEPFILE ${object}.d
    COMMENT "emcc ${rel}"
    VERBATIM)
  list(APPEND WASM_OBJECTS ${object})
endforeach()

add_custom_command(
  OUTPUT ${WASM_OUT_DIR}/calc.mjs ${WASM_OUT_DIR}/calc.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WASM_OUT_DIR}
  COMMAND ${WASM_ENV} ${EMCC} ${WASM_LINK_FLAGS} ${WASM_OBJECTS} -o ${WASM_OUT_DIR}/calc.mjs
  DEPENDS ${WASM_OBJECTS}
  COMMENT "emcc link ui/generated/calc.mjs"
  VERBATIM)
add_custom_target(harthwick_wasm ALL DEPENDS ${WASM_OUT_DIR}/calc.mjs ${WASM_OUT_DIR}/calc.wasm)
