import { Compass } from "lucide-react";
import { Link } from "react-router";
import { Button } from "../ui/button";
import { CenteredPanel } from "./CenteredPanel";

export function NotFoundPage() {
  return (
    <CenteredPanel
      icon={Compass}
      title="Page not found"
      text="This page does not exist. The tool may have moved, or the link is stale."
    >
      <Button asChild>
        <Link to="/">Back to the toolbox</Link>
      </Button>
    </CenteredPanel>
  );
}
