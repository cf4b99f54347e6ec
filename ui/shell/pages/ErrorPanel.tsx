import { RotateCcw, TriangleAlert } from "lucide-react";
import { Link } from "react-router";
import { Button } from "../ui/button";
import { CenteredPanel } from "./CenteredPanel";

export function ErrorPanel({ retry }: { error: unknown; retry: () => void }) {
  return (
    <CenteredPanel
      icon={TriangleAlert}
      title="Something went wrong"
      text="The tool hit an unexpected error. Your settings and bank data live on this device, so trying again is safe."
    >
      <Button onClick={retry}>
        <RotateCcw aria-hidden />
        Try again
      </Button>
      <Button asChild variant="outline">
        <Link to="/">Back to home</Link>
      </Button>
    </CenteredPanel>
  );
}
