import { useEffect } from "react";
import { useLocation, useNavigationType } from "react-router";

/** A link to another page starts at its top; back and forward leave scrolling to the browser. */
export function ScrollToTop() {
  const { pathname } = useLocation();
  const navigationType = useNavigationType();
  useEffect(() => {
    if (navigationType !== "POP") window.scrollTo({ top: 0, behavior: "instant" });
  }, [pathname, navigationType]);
  return null;
}
