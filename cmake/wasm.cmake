# Compiles the core with Debian's emscripten into WebAssembly modules for the
# pages: ui/generated/calc-<name>.{mjs,wasm}, one for each entry of
# core/wasm-modules.json, holding the operation groups listed there.
# emcc is not the project's compiler, so each source gets its own command
# (with a depfile, so only changed sources are rebuilt); the core is compiled
# once, into a static library every module links.
find_program(EMCC emcc REQUIRED)

# The module list is read here, by the pages (ui/lib/calc/modules.ts) and by
# the module check, so a module is added in that one file.
set(WASM_MODULES_FILE ${PROJECT_SOURCE_DIR}/core/wasm-modules.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WASM_MODULES_FILE})
file(READ ${WASM_MODULES_FILE} WASM_MODULES_JSON)
string(JSON WASM_MODULE_COUNT LENGTH "${WASM_MODULES_JSON}")

set(WASM_DIR ${PROJECT_BINARY_DIR}/wasm)
set(WASM_OUT_DIR ${PROJECT_SOURCE_DIR}/ui/generated)
set(WASM_MODULE_SOURCE_DIR ${PROJECT_BINARY_DIR}/generated/wasm)
set(WASM_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# emcc hands each compile to its clang through the compiler cache, as the native build does.
if(CCACHE_PROGRAM)
  list(APPEND WASM_ENV EM_COMPILER_WRAPPER=${CCACHE_PROGRAM} ${HARTHWICK_CCACHE_ENV})
endif()
# Instantiating libc++'s string and stream templates here lets them inline:
# about a third off every JSON round trip.
set(WASM_COMMON_FLAGS -std=c++20 -fwasm-exceptions -D_LIBCPP_DISABLE_EXTERN_TEMPLATE
  -I${PROJECT_SOURCE_DIR}/core/include -I${PROJECT_SOURCE_DIR}/core/src -I${PROJECT_BINARY_DIR}/generated/include
  -idirafter /usr/include)
set(WASM_MODEL_FLAGS -O2)
# The JSON glue (src/dispatch, src/wasm) is mostly nlohmann templates, about
# half of each module. Inlining little there takes ~10% off every module for
# 5-25% more time per call; -Os/-Oz would save a little more but make calls
# 3-4 times slower (and the models 2-3 times slower).
set(WASM_GLUE_FLAGS -O2 -mllvm -inline-threshold=25)
# The link's own optimisation (binaryen) for size: each module about 4% smaller, calls
# as fast (the code itself is compiled -O2 above).
set(WASM_LINK_FLAGS -Oz -fwasm-exceptions
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createCalcModule -sENVIRONMENT=web
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=5242880
  -sEXPORTED_FUNCTIONS=_calc_json,_calc_operations,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8)

# The glue's precompiled header, built with the glue's own flags (clang refuses a header
# built with others) and without a time stamp, so ccache keeps what uses it.
set(WASM_GLUE_PCH ${WASM_DIR}/glue.pch)
add_custom_command(
  OUTPUT ${WASM_GLUE_PCH}
  COMMAND ${WASM_ENV} ${EMCC} ${WASM_COMMON_FLAGS} ${WASM_GLUE_FLAGS} -Xclang -fno-pch-timestamp -x c++-header
          -MD -MF ${WASM_GLUE_PCH}.d ${PROJECT_SOURCE_DIR}/cmake/wasm_glue_pch.hpp -o ${WASM_GLUE_PCH}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/wasm_glue_pch.hpp
  DEPFILE ${WASM_GLUE_PCH}.d
  COMMENT "emcc precompiled header wasm/glue.pch"
  VERBATIM)

# Compiles one source into ${WASM_DIR}; the object's path goes into `out`.
function(harthwick_wasm_object source out)
  if(source IN_LIST CORE_GENERATED_SOURCES)
    file(RELATIVE_PATH rel ${PROJECT_BINARY_DIR} ${source})
  elseif(source MATCHES "^${WASM_MODULE_SOURCE_DIR}/")
    file(RELATIVE_PATH rel ${WASM_MODULE_SOURCE_DIR}/.. ${source})
  else()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/core/src ${source})
  endif()
  if(rel MATCHES "^(dispatch|wasm)/")
    set(flags ${WASM_GLUE_FLAGS} -include-pch ${WASM_GLUE_PCH})
    set(pch ${WASM_GLUE_PCH})
  else()
    set(flags ${WASM_MODEL_FLAGS})
    set(pch "")
  endif()
  string(REPLACE "/" "__" objname ${rel})
  set(object ${WASM_DIR}/${objname}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${WASM_ENV} ${EMCC} ${WASM_COMMON_FLAGS} ${flags} -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source} ${pch}
    DEPFILE ${object}.d
    COMMENT "emcc ${rel}"
    VERBATIM)
  set(${out} ${object} PARENT_SCOPE)
endfunction()

# Links objects into ui/generated/<stem>.{mjs,wasm}; the outputs go into `out`.
function(harthwick_wasm_link stem objects out)
  set(mjs ${WASM_OUT_DIR}/${stem}.mjs)
  set(wasm ${WASM_OUT_DIR}/${stem}.wasm)
  add_custom_command(
    OUTPUT ${mjs} ${wasm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WASM_OUT_DIR}
    COMMAND ${WASM_ENV} ${EMCC} ${WASM_LINK_FLAGS} ${objects} -o ${mjs}
    DEPENDS ${objects}
    COMMENT "emcc link ui/generated/${stem}.mjs"
    VERBATIM)
  set(${out} ${mjs} ${wasm} PARENT_SCOPE)
endfunction()

# A module's one own source: addModuleOperations() calling add<Group>Operations()
# for each of its groups.
function(harthwick_wasm_module_source name out)
  string(JSON groups GET "${WASM_MODULES_JSON}" ${name})
  string(JSON count LENGTH "${groups}")
  math(EXPR last "${count} - 1")
  set(calls "")
  foreach(i RANGE ${last})
    string(JSON group GET "${groups}" ${i})
    string(SUBSTRING ${group} 0 1 head)
    string(SUBSTRING ${group} 1 -1 tail)
    string(TOUPPER ${head} head)
    string(APPEND calls "  add${head}${tail}Operations(registry);\n")
  endforeach()
  set(source ${WASM_MODULE_SOURCE_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
    "// Generated from core/wasm-modules.json: the operations of calc-${name}.\n#include \"dispatch/registry.hpp\"\n\nnamespace harthwick::dispatch {\n\nvoid addModuleOperations(Registry& registry) {\n${calls}}\n\n}  // namespace harthwick::dispatch\n")
  set(${out} ${source} PARENT_SCOPE)
endfunction()

# Everything but the choice of operations is compiled once into one static library;
# each module links its own operation list and the entry points against it, so a
# module takes from the library only what its operations reach.
find_program(EMAR emar REQUIRED)
set(WASM_ALL_OPERATIONS ${PROJECT_SOURCE_DIR}/core/src/dispatch/all_operations.cpp)
set(WASM_LIBRARY_SOURCES ${CORE_SOURCES} ${CORE_GENERATED_SOURCES})
list(REMOVE_ITEM WASM_LIBRARY_SOURCES ${WASM_ALL_OPERATIONS})
set(WASM_LIBRARY_OBJECTS)
foreach(source ${WASM_LIBRARY_SOURCES})
  harthwick_wasm_object(${source} object)
  list(APPEND WASM_LIBRARY_OBJECTS ${object})
endforeach()
set(WASM_LIBRARY ${WASM_DIR}/libharthwick_core.a)
add_custom_command(
  OUTPUT ${WASM_LIBRARY}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WASM_LIBRARY}
  COMMAND ${WASM_ENV} ${EMAR} rcs ${WASM_LIBRARY} ${WASM_LIBRARY_OBJECTS}
  DEPENDS ${WASM_LIBRARY_OBJECTS}
  COMMENT "emar wasm/libharthwick_core.a"
  VERBATIM)
harthwick_wasm_object(${PROJECT_SOURCE_DIR}/core/src/wasm/calc_json.cpp WASM_ENTRY_OBJECT)

set(WASM_OUTPUTS)
math(EXPR last "${WASM_MODULE_COUNT} - 1")
foreach(i RANGE ${last})
  string(JSON name MEMBER "${WASM_MODULES_JSON}" ${i})
  harthwick_wasm_module_source(${name} source)
  harthwick_wasm_object(${source} object)
  harthwick_wasm_link(calc-${name} "${WASM_ENTRY_OBJECT};${object};${WASM_LIBRARY}" outputs)
  list(APPEND WASM_OUTPUTS ${outputs})
endforeach()

add_custom_target(harthwick_wasm ALL DEPENDS ${WASM_OUTPUTS})

if(HARTHWICK_TESTS)
  add_test(NAME wasm_modules
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/core/test/wasm/modules_check.mjs ${WASM_MODULES_FILE} ${WASM_OUT_DIR}
            $<TARGET_FILE:harthwick-calc>)
endif()
