// The bundles compiled into this program's targets (each defined by generated code).
#pragma once

#include "bundle/bundle.hpp"

namespace harthwick::bundle {

const Bundle& siteBundle();     // the pages, from out/
const Bundle& fixtureBundle();  // a small fixed site for tests and fuzzing

}  // namespace harthwick::bundle
